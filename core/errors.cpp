/*
 * Takes a raised error from its number to the host. raiseError offers it to the ON ERROR hook
 * first; if the hook returns, errorText builds the message from ERR.DAT, and the error routine
 * gets the number and the fatal flag. The description, message and last number are process-wide
 * variables, so a description waits until an error text uses it or a hook takes it.
 */
#include "core/errors.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/error_numbers.h"
#include "core/paths.h"

namespace quorix {

namespace {

// Record n starts at byte 62 * n + 36, so record 1 is at 98. Its text fills bytes 0 to 59, padded
// with blanks or ended by a NUL.
constexpr int kRecordSize = 62;
constexpr int kRecordBase = 36;
constexpr int kTextBytes = 60;
constexpr int kFatalByte = 61;

int gLastError = 0;
std::string gMessage;
std::string gDescription;
ErrorHook gErrorHook = nullptr;
ErrorRoutine gErrorRoutine = nullptr;

// The bare name is tried first, so a copy in the current directory wins over the system and
// startup ones.
std::string findErrorFile() {
  const char* name = "ERR.DAT";
  for (const std::string& dir : {std::string(), systemDirectory(), startupDirectory()}) {
    std::string path = resolveCaseInsensitive(dir + name);
    if (fileExists(path)) return path;
  }
  return {};
}

}  // namespace

int lastError() { return gLastError; }

void setLastError(int number) { gLastError = number; }

void setErrorHook(ErrorHook hook) { gErrorHook = hook; }

ErrorHook errorHook() { return gErrorHook; }

void setErrorRoutine(ErrorRoutine routine) { gErrorRoutine = routine; }

bool errorRoutineInstalled() { return gErrorRoutine != nullptr; }

std::string takeErrorDescription() {
  std::string text;
  text.swap(gDescription);
  return text;
}

const std::string& errorMessage() { return gMessage; }

bool errorText(int number) {
  bool fatal = false;
  std::string text;
  bool found = false;
  if (number >= 1 && number <= kErrorCount) {
    std::string path = findErrorFile();
    std::ifstream in(path, std::ios::binary);
    if (in && in.seekg(kRecordSize * number + kRecordBase)) {
      char record[kRecordSize];
      if (in.read(record, kRecordSize)) {
        found = true;
        text.assign(record, kTextBytes);
        size_t nul = text.find('\0');
        if (nul != std::string::npos) text.resize(nul);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        signed char flag = static_cast<signed char>(record[kFatalByte]);
        // Both the digit '1' and a binary 1 mean fatal. As a signed char, a byte from 0x80 up is
        // negative and so not fatal.
        fatal = flag > '0' || flag == 1;
      }
    }
  }
  if (!found) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "Can't Open ERR.DAT, Error %d", number);
    gMessage = buffer;
    fatal = false;
  } else if (gDescription.empty()) {
    gMessage = text + ".";
  } else {
    gMessage = text + ".\n" + gDescription;
  }
  gDescription.clear();
  return fatal;
}

void raiseError(int number) {
  // The ON ERROR routine sees this error through ERROR().
  gLastError = number;
  if (gErrorHook) gErrorHook(number);  // unwinds when it ran a routine
  bool fatal = errorText(number);
  // Set again because a hook that returned may have run code that changed it.
  gLastError = number;
  // Start-up installs the routine before any program runs; an error raised
  // without one is a wiring fault, not a program's.
  if (!gErrorRoutine) {
    std::fprintf(stderr, "quorix: error %d raised before the error routine was installed\n",
                 number);
    std::abort();
  }
  gErrorRoutine(number, fatal);
  std::abort();  // the routine unwinds
}

void raiseErrorWithText(const std::string& text, int number) {
  gDescription = text;
  raiseError(number);
}

}  // namespace quorix
