// The runtime error numbers of the OS failures the file layer meets.
#pragma once

#include "core/error_numbers.h"

namespace quorix {

// Maps an errno value from open() to a runtime error number.
int openErrorNumber(int osError);

}  // namespace quorix
