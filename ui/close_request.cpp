/*
 * Keeps the registered close handler; if it is absent or returns, console output is finished
 * before ProcessExit is thrown with status 0.
 */
#include "ui/close_request.h"

#include "core/unwind.h"
#include "ui/console_state.h"

namespace quorix {
namespace {

CloseRequestHandler gHandler = nullptr;

}  // namespace

int gEventMask = 0x1E;

void setCloseRequestHandler(CloseRequestHandler handler) { gHandler = handler; }

void runCloseRequest() {
  if (gHandler) gHandler();
  consoleFinishOutput();
  throw ProcessExit{0};
}

}  // namespace quorix
