// The ON variants of the key buffer: KEYBOARD and CLEAR TYPEAHEAD.
#pragma once

namespace quorix {

void registerKeyboardStatements();

}  // namespace quorix
