// The run statement never reports an error: a program that cannot be
// started (not found, an argument text a shell would refuse) is passed
// over, and the program goes on either way.
#include "statements/run_statement.h"

#include <string>

#include "core/instruction_set.h"
#include "core/paths.h"
#include "core/statement_options.h"
#include "platform/process_start.h"
#include "platform/shell_words.h"
#include "vm/dispatcher.h"
#include "vm/operands.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"

namespace quorix {
namespace {

int opRun(Runtime& rt) {
  popString(rt);
  const std::string text = rt.operands.rightString;
  if (rt.regs.option1 == kRunThroughShell) {
    platform::startShellCommand(text);
    return 0;
  }
  // The program name was pushed before its arguments.
  popString(rt);
  const std::string program = hostPath(rt.operands.rightString);
  if (auto words = platform::splitShellWords(text)) platform::startProgram(program, *words);
  return 0;
}

}  // namespace

void registerRunStatement() { setStatementHandler(kStmtRun, opRun); }

}  // namespace quorix
