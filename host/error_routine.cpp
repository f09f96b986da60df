// The error routine that follows every raised error no hook took: the
// error box with the program and line, and what its answer does.
#include "host/error_routine.h"

#include <cstdio>

#include "core/errors.h"
#include "core/unwind.h"
#include "core/termination.h"
#include "ui/message_boxes.h"
#include "vm/statement_registers.h"

namespace quorix {

namespace {

// Error choice actions installed by the call machinery (RETRY and the
// error-routine return); both unwind.
void (*gRetryAction)() = nullptr;
void (*gIgnoreAction)() = nullptr;

}  // namespace

void setErrorChoiceActions(void (*retry)(), void (*ignore)()) {
  gRetryAction = retry;
  gIgnoreAction = ignore;
}

void runErrorRoutine(int, bool fatal) {
  resetScopeRegisters();
  char line[200];
  std::snprintf(line, sizeof line, "Program-%s, Line %d.%s", gRegs.moduleName,
                gRegs.currentLine, fatal ? "..Fatal..." : "");
  int answer = choiceBox(errorMessage(), line);
  if (fatal) {
    cleanUpOnly();
    throw ProcessExit{kExitFatal};
  }
  switch (answer) {
    case kAnswerAbort:
      terminateRun("Terminated!!", kExitAborted);
    case kAnswerRetry:
      if (gRetryAction) gRetryAction();
      break;
    case kAnswerIgnore:
      if (gIgnoreAction) gIgnoreAction();
      break;
    default:
      break;
  }
  throw DispatcherUnwind{};
}

void fileErrorNotice(int number, const std::string& fileName) {
  errorText(number);
  fileErrorBox(number, fileName);
}

}  // namespace quorix
