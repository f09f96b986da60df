// The functions that report where the program is and what went wrong:
// PROCNAME() / ERRPRG(), PROCLINE() and ERROR() / ERRCODE().
#include "library/program_state_functions.h"

#include <cstring>

#include "core/errors.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/operands.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"

namespace quorix {
namespace {

void fnProcName(Runtime& rt, int) {
  char* text = takeTemporary(rt);
  std::strncpy(text, rt.regs.moduleName, 255);
  text[255] = 0;
  pushString(rt.stack, text);
}

void fnProcLine(Runtime& rt, int) { pushInteger(rt.stack, rt.regs.currentLine); }

void fnErrorCode(Runtime& rt, int) { pushInteger(rt.stack, static_cast<int16_t>(lastError())); }

}  // namespace

void registerProgramStateFunctions() {
  setBuiltinByName("PROCNAME", fnProcName);
  setBuiltinByName("ERRPRG", fnProcName);
  setBuiltinByName("PROCLINE", fnProcLine);
  setBuiltinByName("ERRCODE", fnErrorCode);
}

}  // namespace quorix
