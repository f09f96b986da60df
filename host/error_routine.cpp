// The error routine that follows every raised error no hook took: the
// error box with the program and line, and what its answer does.
#include "host/error_routine.h"

#include <cstdio>

#include "core/errors.h"
#include "core/termination.h"
#include "core/unwind.h"
#include "ui/message_boxes.h"
#include "vm/call_stack.h"
#include "vm/runtime.h"

namespace quorix {

void runErrorRoutine(Runtime& rt, int, bool fatal) {
  resetScopeRegisters(rt.regs);
  char line[200];
  std::snprintf(line, sizeof line, "Program-%s, Line %d.%s", rt.regs.moduleName,
                rt.regs.currentLine, fatal ? "..Fatal..." : "");
  int answer = choiceBox(errorMessage(), line);
  if (fatal) {
    cleanUpOnly();
    throw ProcessExit{kExitFatal};
  }
  switch (answer) {
    case kAnswerAbort: terminateRun("Terminated!!", kExitAborted);
    case kAnswerRetry: retryAction(rt);
    case kAnswerIgnore: ignoreAction(rt);
    default: break;
  }
  throw DispatcherUnwind{};
}

void fileErrorNotice(int number, const std::string& fileName) {
  errorText(number);
  fileErrorBox(number, fileName);
}

}  // namespace quorix
