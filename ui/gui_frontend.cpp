// Placeholder until the window front end lands: a run without --batch
// says so and ends.
#include "ui/gui_frontend.h"

#include <cstdio>

#include "host/unwind.h"
#include "ui/console_record.h"

namespace quorix {
namespace {

[[noreturn]] void noWindows() {
  std::fprintf(stderr, "quorix: this build has no window front end yet; use --batch\n");
  throw ProcessExit{2};
}

}  // namespace

void guiCreateMainConsole(ConsoleRecord&) { noWindows(); }
void guiSetTitle(const std::string&) {}
void guiBeep() {}
int guiWaitKey() { noWindows(); }
int guiPollKey() { noWindows(); }
int guiMessageBox(const std::string&, const std::string&, ButtonSet, BoxIcon, bool) {
  noWindows();
}
int guiChooseFile(const std::string&, const std::string&, const std::string&, bool,
                  std::string&) {
  noWindows();
}
void guiShowProgress(const std::string&, long, long) {}

}  // namespace quorix
