// How an edited memo text goes back into its caller's buffer.
#pragma once
#include <cstddef>
#include <string>

namespace quorix {

// `edited` with an LF after every CR that has none, cut to fit a buffer of
// `capacity` bytes with its terminating zero. The cut never falls between a
// CR and its LF: a line end that does not fit whole is left out.
std::string memoCopyBack(const std::string& edited, size_t capacity);

}  // namespace quorix
