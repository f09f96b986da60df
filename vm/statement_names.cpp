// Statement names for messages, and the handler every opcode starts with:
// a clear error naming a statement that this runtime does not run yet.
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "vm/dispatcher.h"

namespace quorix {

const char* statementName(int opcode) {
  switch (opcode) {
// clang-format off
#define QUORIX_STATEMENT(code, name, message, availability) \
  case kStmt##name:                                          \
    return message;
#include "core/instruction_set.def"
      // clang-format on
    default: return "statement";
  }
}

[[noreturn]] void statementNotAvailable(int opcode) {
  raiseErrorWithText(std::string("Statement ") + statementName(opcode) + " (opcode " +
                         std::to_string(opcode) + ") is not available in this runtime",
                     kErrUnsupportedClauseOrStatement);
}

}  // namespace quorix
