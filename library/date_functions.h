// What the date functions ask of the rest of the runtime.
#pragma once
#include <cstdint>

namespace quorix {

// LUPDATE(): the last-update date in the current table's header; the
// database engine installs it. Without it (or with no table open) the
// blank date.
void setLastUpdateSource(int32_t (*source)());

}  // namespace quorix
