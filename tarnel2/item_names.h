// DDE item and topic names compare without case, as the atoms that carry
// them did.
#pragma once
#include <string_view>

namespace quorix {

bool sameItemName(std::string_view a, std::string_view b);

}  // namespace quorix
