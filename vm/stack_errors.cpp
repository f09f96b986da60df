#include "core/error_numbers.h"
#include "core/errors.h"
#include "vm/evaluation_stack.h"

namespace quorix {

void stackOverflow() {
  raiseErrorWithText("The evaluation stack is full", kErrOutOfMemoryOrTableFull);
}

// Popping an empty stack means the code is malformed.
void stackUnderflow() { raiseError(kErrMalformedCodeOrMissing); }

}  // namespace quorix
