// The functions that report where the program is and what went wrong:
// PROCNAME() / ERRPRG(), PROCLINE() and ERROR() / ERRCODE().
#include "library/program_state_functions.h"

#include <cstring>

#include "vm/function_table.h"
#include "vm/operands.h"
#include "core/errors.h"
#include "vm/evaluation_stack.h"
#include "vm/statement_registers.h"

namespace quorix {
namespace {

void fnProcName(int) {
  char* text = takeTemporary();
  std::strncpy(text, gRegs.moduleName, 255);
  text[255] = 0;
  pushString(text);
}

void fnProcLine(int) { pushInteger(gRegs.currentLine); }

void fnErrorCode(int) { pushInteger(static_cast<int16_t>(gLastError)); }

}  // namespace

void registerProgramStateFunctions() {
  setBuiltinByName("PROCNAME", fnProcName);
  setBuiltinByName("PROCLINE", fnProcLine);
  setBuiltinByName("ERRCODE", fnErrorCode);
}

}  // namespace quorix
