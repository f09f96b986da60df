/*
 * Ends a run by calling the installed steps in list order, then writing the message, then
 * throwing, so the steps finish before any text appears and destructors run on the way out.
 */
#include "core/termination.h"

#include <vector>

#include "core/unwind.h"

namespace quorix {
namespace {

std::vector<CleanUp>& stepList() {
  static std::vector<CleanUp> s;
  return s;
}
int gExitStatus = 0;
TerminationWriter gWriter = nullptr;
bool gRunCycleActive = false;
bool gUnwinding = false;

}  // namespace

void setTerminationSteps(std::vector<CleanUp> steps) { stepList() = std::move(steps); }

void setTerminationWriter(TerminationWriter writer) { gWriter = writer; }

bool terminationWriterInstalled() { return gWriter != nullptr; }

void cleanUpOnly() {
  for (const CleanUp& step : stepList()) step();
}

int pendingExitStatus() { return gExitStatus; }
void setRunCycleActive(bool active) { gRunCycleActive = active; }

void terminateRun(const char* message, int status) {
  // Set when a step or the writer ends up here again; the steps are not restarted, and the outer
  // call clears the flag as ProcessExit passes through it.
  if (gUnwinding) {
    // An error raised while terminating: the last-chance recovery.
    if (gWriter) gWriter("\nSystem Error, Exiting zarvon", false);
    throw ProcessExit{kExitSystemError};
  }
  gUnwinding = true;
  gExitStatus = status;
  try {
    cleanUpOnly();
    if (message && gWriter) gWriter(message, true);
  } catch (const ProcessExit&) {
    gUnwinding = false;
    throw;
  } catch (...) {
    gUnwinding = false;
    if (gWriter) gWriter("\nSystem Error, Exiting zarvon", false);
    throw ProcessExit{kExitSystemError};
  }
  gUnwinding = false;
  // RunUnwind carries no status, so within a run cycle it is read back through
  // pendingExitStatus().
  if (gRunCycleActive) throw RunUnwind{};
  throw ProcessExit{status};
}

}  // namespace quorix
