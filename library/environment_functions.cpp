// The functions that describe the system a program runs on: GETENV, OS,
// VERSION, DFLTDRV, WORKDIR, CURDIR, DISKSPACE, MEMORY / MEM, DISPTYPE,
// ISMOUSE, HWND and FRONTWINDOW. This system has no drives: the one drive is C, the
// drive of every directory.
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/paths.h"
#include "library/builtin_functions.h"
#include "platform/dos_services.h"
#include "platform/window_system.h"
#include "ui/console_colors.h"
#include "ui/frontend.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

// What DISPTYPE() reports.
constexpr int kNoDisplay = 0;  // batch mode
constexpr int kMonochromeDisplay = 1;
constexpr int kColorDisplay = 2;

// GETENV(name): names on this system are case-sensitive, so the name is
// tried as written first and then in upper case, as programs written for
// a system that upper-cased every name expect.
void fnGetenv(Runtime& rt, int) {
  const std::string name = popTextArgument(rt);
  const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
  if (!value && !name.empty()) value = std::getenv(upperAscii(name).c_str());
  pushTextCopy(rt, value ? value : "");
}

// OS(): the name of the operating system, as the system gives it.
void fnOs(Runtime& rt, int) {
  utsname system{};
  pushTextCopy(rt, uname(&system) == 0 ? system.sysname : "Linux");
}

// VERSION(): the language level this runtime runs programs of.
void fnVersion(Runtime& rt, int) { pushTextCopy(rt, "Morvaline V1.52"); }

void fnDfltdrv(Runtime& rt, int) { pushTextCopy(rt, platform::currentDrive().c_str()); }

// WORKDIR(): the directory the run started in, with a closing "/".
void fnWorkdir(Runtime& rt, int) { pushTextCopy(rt, startupDirectory().c_str()); }

// Whether a drive argument names the one drive: the letter C (with or
// without its colon), drive number 3 or 0 (the current drive), or nothing.
bool popDriveArgument(Runtime& rt, int count) {
  if (count < 1) return true;
  const uint16_t type = peekEntry(rt.stack).type;
  if (type == kTypeCharacter || type == kTypeMemo) {
    const std::string drive = popTextArgument(rt);
    return drive.empty() || drive == ":" ||
           (std::toupper(static_cast<unsigned char>(drive[0])) == 'C' &&
            (drive.size() == 1 || drive.substr(1) == ":"));
  }
  const int number = popCountArgument(rt);
  return number == 0 || number == 3;
}

// CURDIR([drive]): the current directory; empty for a drive this system
// does not have.
void fnCurdir(Runtime& rt, int count) {
  const bool known = popDriveArgument(rt, count);
  pushTextCopy(rt, known ? platform::currentDirectory().c_str() : "");
}

// DISKSPACE([drive]): the bytes free to this program on the file system of
// the current directory; -1 for a drive this system does not have.
void fnDiskspace(Runtime& rt, int count) {
  const bool known = popDriveArgument(rt, count);
  struct statvfs fs {};
  if (!known || statvfs(".", &fs) != 0) {
    pushInteger(rt.stack, -1);
    return;
  }
  pushNumeric(rt.stack, static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize));
}

// MEMORY() / MEM(): the bytes of memory the system could still give,
// without making other programs give theirs up.
void fnMemory(Runtime& rt, int) {
  std::ifstream info("/proc/meminfo");
  std::string key;
  double kilobytes = -1;
  while (info >> key) {
    double value = 0;
    if (!(info >> value)) break;
    if (key == "MemAvailable:") {
      kilobytes = value;
      break;
    }
    info.ignore(64, '\n');
  }
  if (kilobytes >= 0) {
    pushNumeric(rt.stack, kilobytes * 1024);
    return;
  }
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  pushNumeric(rt.stack, pages > 0 && pageSize > 0 ? static_cast<double>(pages) * pageSize : 0);
}

void fnDisptype(Runtime& rt, int) {
  if (batchMode())
    pushInteger(rt.stack, kNoDisplay);
  else
    pushInteger(rt.stack, colorDisplay() ? kColorDisplay : kMonochromeDisplay);
}

// ISMOUSE(): the window has a pointer; batch mode has none.
void fnIsmouse(Runtime& rt, int) { pushLogical(rt.stack, !batchMode()); }

// HWND(): the handle of the main window as the window system numbers it;
// 0 in batch mode, which has no window.
void fnHwnd(Runtime& rt, int) {
  pushWideInteger(rt, batchMode() ? 0 : static_cast<int64_t>(platform::mainWindow()));
}

// FRONTWINDOW(): the original pushes nothing; the empty text stands for
// "no window named" so that the stack stays balanced.
void fnFrontwindow(Runtime& rt, int) { pushTextCopy(rt, ""); }

}  // namespace

void registerEnvironmentFunctions() {
  setBuiltinByName("GETENV", fnGetenv);
  setBuiltinByName("OS", fnOs);
  setBuiltinByName("VERSION", fnVersion);
  setBuiltinByName("DFLTDRV", fnDfltdrv);
  setBuiltinByName("WORKDIR", fnWorkdir);
  setBuiltinByName("CURDIR", fnCurdir);
  setBuiltinByName("DISKSPACE", fnDiskspace);
  setBuiltinByName("MEMORY", fnMemory);
  setBuiltinByName("DISPTYPE", fnDisptype);
  setBuiltinByName("ISMOUSE", fnIsmouse);
  setBuiltinByName("HWND", fnHwnd);
  setBuiltinByName("FRONTWINDOW", fnFrontwindow);
}

}  // namespace quorix
