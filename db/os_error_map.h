// The runtime error numbers of the OS failures the file layer meets.
#pragma once

#include "core/error_numbers.h"

namespace quorix {

// Maps an errno value from open() to a runtime error number.
int openErrorNumber(int osError);

// The DOS extended error code (2 file not found, 5 access denied, ...) that
// stands for an errno value; 31 (general failure) for one without a match,
// 0 for 0.
int dosErrorCode(int osError);

}  // namespace quorix
