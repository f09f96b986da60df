#include "core/errors.h"
#include "vm/evaluation_stack.h"

namespace quorix {

void stackOverflow() {
  raiseErrorWithText("The evaluation stack is full", kErrorStackFull);
}

// Popping an empty stack means the code is malformed.
void stackUnderflow() { raiseError(44); }

}  // namespace quorix
