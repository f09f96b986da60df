// The report and label forms of a program in its listing: one directive
// per part, which the listing assembler reads back (docs/listing-format.md).
#pragma once
#include <functional>
#include <string>

#include "vm/form_image.h"

namespace quorix {

// Option bits of a .report directive.
constexpr int kListedEjectPerGroup = 0x01;
constexpr int kListedDoubleSpacing = 0x02;
constexpr int kListedSummaryOnly = 0x04;
constexpr int kListedEjectBefore = 0x08;
constexpr int kListedEjectAfter = 0x10;

// `block` lists an expression block as the statements' items are listed.
std::string formListing(const FormImage& form,
                        const std::function<std::string(const FormBlock&)>& block);

}  // namespace quorix
