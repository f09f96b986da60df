#include "core/errors.h"

#include <cstdio>
#include <fstream>

#include "core/error_numbers.h"
#include "core/paths.h"
#include "core/termination.h"
#include "core/unwind.h"
#include "vm/program_image.h"
#include "vm/statement_registers.h"
#include "core/variable_record.h"
#include "ui/message_boxes.h"

namespace quorix {

int gLastError = 0;

namespace {

constexpr int kRecordSize = 62;
constexpr int kRecordBase = 36;
constexpr int kTextBytes = 60;
constexpr int kFatalByte = 61;

std::string gMessage;
std::string gDescription;
ErrorHook gErrorHook = nullptr;
// Error choice actions installed by the call machinery (RETRY and the
// error-routine return); both unwind.
void (*gRetryAction)() = nullptr;
void (*gIgnoreAction)() = nullptr;

std::string findErrorFile() {
  const char* name = "ERR.DAT";
  for (const std::string& dir : {std::string(), systemDirectory(), startupDirectory()}) {
    std::string path = resolveCaseInsensitive(dir + name);
    if (fileExists(path)) return path;
  }
  return {};
}

}  // namespace

void setErrorHook(ErrorHook hook) { gErrorHook = hook; }

ErrorHook errorHook() { return gErrorHook; }

std::string takeErrorDescription() {
  std::string text;
  text.swap(gDescription);
  return text;
}

void setErrorChoiceActions(void (*retry)(), void (*ignore)()) {
  gRetryAction = retry;
  gIgnoreAction = ignore;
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
  gLastError = number;
  resetScopeRegisters();
  char line[200];
  std::snprintf(line, sizeof line, "Program-%s, Line %d.%s", gRegs.moduleName,
                gRegs.currentLine, fatal ? "..Fatal..." : "");
  int answer = choiceBox(gMessage, line);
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

void raiseErrorWithText(const std::string& text, int number) {
  gDescription = text;
  raiseError(number);
}

void raiseErrorWithVariable(const SymbolRecord* symbol, const VariableRecord* var,
                            int place, int number) {
  char buffer[200];
  if (symbol && var) {
    std::snprintf(buffer, sizeof buffer, "Var:%s:, area %d, type %d, proc %d.", var->name,
                  symbol->area, var->type, place);
  } else if (symbol) {
    std::snprintf(buffer, sizeof buffer, "Var:%s:, area %d, proc %d.", symbol->name,
                  symbol->area, place);
  } else if (var) {
    std::snprintf(buffer, sizeof buffer, "Var:%s:, type %d, proc %d.", var->name, var->type,
                  place);
  } else {
    std::snprintf(buffer, sizeof buffer, "Unknown Variable proc %d.", place);
  }
  raiseErrorWithText(buffer, number);
}

void fileErrorNotice(int number, const std::string& fileName) {
  errorText(number);
  fileErrorBox(number, fileName);
}

}  // namespace quorix
