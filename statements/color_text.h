// The colour text of SET COLOR TO: up to three colours separated by
// commas, each a foreground, a slash and a background ("W+/B", "GR+/N,
// N/W"), as attribute bytes.
#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace quorix {

// A colour that the text leaves out.
constexpr int16_t kColorNotGiven = -1;

// The three colours of `text` (at most its first 25 characters); a colour
// not given is kColorNotGiven. Nothing (the caller raises error 104) for an
// unknown character, a second "/" in one colour or a fourth colour.
std::optional<std::array<int16_t, 3>> parseColorText(const char* text);

}  // namespace quorix
