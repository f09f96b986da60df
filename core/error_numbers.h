// The runtime's error numbers by name, and their message texts, made from
// error_numbers.def.
#pragma once
#include <cstdint>
#include <iterator>

namespace quorix {

// clang-format off
#define QUORIX_ERROR(number, name, fatal, text) constexpr int kErr##name = number;
#include "core/error_numbers.def"
// clang-format on

enum class ErrorSeverity : uint8_t {
  kRecoverable,
  kFatal,  // the process ends after the error box
};

struct ErrorMessage {
  int number;
  ErrorSeverity severity;
  const char* text;
};

inline constexpr ErrorMessage kErrorMessages[] = {
// clang-format off
#define QUORIX_ERROR(number, name, fatal, text) {kErr##name, ErrorSeverity::k##fatal, text},
#include "core/error_numbers.def"
    // clang-format on
};

constexpr int kErrorCount = static_cast<int>(std::size(kErrorMessages));

constexpr bool errorNumbersRunFromOne() {
  for (int i = 0; i < kErrorCount; ++i)
    if (kErrorMessages[i].number != i + 1) return false;
  return true;
}
static_assert(errorNumbersRunFromOne(), "error numbers must run from 1 without a gap");

}  // namespace quorix
