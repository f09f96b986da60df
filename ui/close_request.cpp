#include "ui/close_request.h"

#include "core/unwind.h"
#include "ui/console_state.h"

namespace quorix {
namespace {

CloseRequestHandler gHandler = nullptr;
int gEventMask = 0x1E;

}  // namespace

int eventMask() { return gEventMask; }
void setEventMask(int mask) { gEventMask = mask; }

void setCloseRequestHandler(CloseRequestHandler handler) { gHandler = handler; }
bool closeRequestHandlerInstalled() { return gHandler != nullptr; }

void runCloseRequest() {
  if (gHandler) gHandler();
  consoleFinishOutput();
  throw ProcessExit{0};
}

}  // namespace quorix
