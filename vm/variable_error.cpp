/*
 * Describes a variable from its symbol, its record, both or neither, then raises the numbered
 * error with that text.
 */
#include "vm/variable_error.h"

#include <cstdio>
#include <string>

#include "core/errors.h"
#include "core/variable_record.h"
#include "vm/program_image.h"

namespace quorix {

void raiseErrorWithVariable(const SymbolRecord* symbol, const VariableRecord* var, int place,
                            int number) {
  // snprintf cuts longer text to 199 characters plus the terminator.
  char buffer[200];
  if (symbol && var) {
    // With both present, the name comes from the record and the area from the symbol.
    std::snprintf(buffer, sizeof buffer, "Var:%s:, area %d, type %d, proc %d.", var->name,
                  symbol->area, var->type, place);
  } else if (symbol) {
    std::snprintf(buffer, sizeof buffer, "Var:%s:, area %d, proc %d.", symbol->name, symbol->area,
                  place);
  } else if (var) {
    std::snprintf(buffer, sizeof buffer, "Var:%s:, type %d, proc %d.", var->name, var->type, place);
  } else {
    std::snprintf(buffer, sizeof buffer, "Unknown Variable proc %d.", place);
  }
  // Must not return: the header declares this function noreturn.
  raiseErrorWithText(buffer, number);
}

}  // namespace quorix
