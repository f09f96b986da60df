#include "core/termination.h"

#include <vector>

#include "core/unwind.h"
#include "ui/console.h"

namespace quorix {
namespace {

std::vector<CleanUp>& steps() {
  static std::vector<CleanUp> s;
  return s;
}
int gExitStatus = 0;
bool gRunCycleActive = false;
bool gUnwinding = false;

}  // namespace

void addTerminationStep(CleanUp step) { steps().push_back(step); }

void cleanUpOnly() {
  for (CleanUp step : steps()) step();
}

int pendingExitStatus() { return gExitStatus; }
void setRunCycleActive(bool active) { gRunCycleActive = active; }

void terminateRun(const char* message, int status) {
  if (gUnwinding) {
    // An error raised while terminating: the last-chance recovery.
    consoleStream("\nSystem Error, Exiting zarvon");
    throw ProcessExit{kExitSystemError};
  }
  gUnwinding = true;
  gExitStatus = status;
  try {
    cleanUpOnly();
    if (message) {
      consoleSetCursor(consoleVisibleRows() - 2, 0);
      consoleStream(message);
    }
  } catch (const ProcessExit&) {
    gUnwinding = false;
    throw;
  } catch (...) {
    gUnwinding = false;
    consoleStream("\nSystem Error, Exiting zarvon");
    throw ProcessExit{kExitSystemError};
  }
  gUnwinding = false;
  if (gRunCycleActive) throw RunUnwind{};
  throw ProcessExit{status};
}

}  // namespace quorix
