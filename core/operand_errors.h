// Error numbers raised by the operators and pops.
#pragma once

namespace quorix {

// Gives names to the numbers that select a record in ERR.DAT when raised, so a changed value here
// makes the same fault show another message.
constexpr int kErrorDivideByZero = 1;
constexpr int kErrorNoVariable = 2;
constexpr int kErrorNotNumber = 3;
constexpr int kErrorNotDate = 4;
constexpr int kErrorBadCode = 44;
constexpr int kErrorBadDate = 74;
constexpr int kErrorNullString = 75;
constexpr int kErrorBadType = 76;
constexpr int kErrorTooManyArguments = 77;
constexpr int kErrorBadBranch = 96;
constexpr int kErrorNotConvertible = 99;
constexpr int kErrorNotLogical = 104;
constexpr int kErrorNotString = 111;

}  // namespace quorix
