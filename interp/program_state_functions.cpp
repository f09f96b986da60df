// The functions that report where the program is and what went wrong:
// PROCNAME() / ERRPRG(), PROCLINE() and ERROR() / ERRCODE().
#include "interp/program_state_functions.h"

#include <cstring>

#include "expr/function_table.h"
#include "expr/operands.h"
#include "host/errors.h"
#include "interp/evaluation_stack.h"
#include "interp/statement_registers.h"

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
