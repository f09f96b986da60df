// The keyword table of "config.dat" and the reading of one of its lines.
#pragma once
#include <functional>
#include <string>

#include "core/configuration.h"

namespace quorix {

// Called with the text of the box for a value out of range.
using OutOfRangeNotice = std::function<void(const std::string& text)>;

// Applies one line ("KEYWORD = value", "KEYWORD value" or "KEYWORD") to
// `config`. A keyword may be shortened to 4 characters and selects the
// first name of the table that begins with it; lines without a keyword of
// the table are ignored. A number out of range, or a value that is no
// number, is reported through `notice` and changes nothing.
void applyConfigurationLine(Configuration& config, const char* line,
                            const OutOfRangeNotice& notice);

}  // namespace quorix
