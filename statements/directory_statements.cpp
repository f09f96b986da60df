#include "statements/directory_statements.h"

#include <string>

#include "core/instruction_set.h"
#include "core/paths.h"
#include "core/statement_options.h"
#include "platform/dos_services.h"
#include "vm/dispatcher.h"
#include "vm/operands.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

std::string popText(Runtime& rt) {
  popString(rt);
  return rt.operands.rightString;
}

// The directory a program names, in the case it has on disk; a drive alone
// or nothing at all is the current directory.
std::string hostDirectory(std::string text) {
  text = hostPath(text);
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  if (text.empty()) return ".";
  return resolveCaseInsensitive(text);
}

// Opcode 141: SET PATH TO.
int opSetPath(Runtime& rt) {
  setAllSearchDirectories(popText(rt));
  return 0;
}

// Opcode 146: one search directory, or the default directory, which also
// becomes the current one. It is kept absolute, so that a relative text
// keeps naming the same place after the change.
int opSetDirectory(Runtime& rt) {
  const std::string text = popText(rt);
  if (rt.regs.option1 != kDirectoryDefault) {
    setSearchDirectory(rt.regs.option1, text);
    return 0;
  }
  const std::string prepared = prepareDirectoryText(text);
  if (prepared.empty()) {
    setDefaultDirectory("");
    return 0;
  }
  const std::string dir = hostDirectory(prepared);
  if (platform::changeDirectory(dir))
    setDefaultDirectory(platform::currentDirectory());
  else
    setDefaultDirectory(dir);
  return 0;
}

// Opcode 191: CD.
int opChangeDirectory(Runtime& rt) {
  const std::string text = popText(rt);
  platform::changeDirectory(hostDirectory(text));
  return 0;
}

}  // namespace

void registerDirectoryStatements() {
  setStatementHandler(kStmtSetPath, opSetPath);
  setStatementHandler(kStmtSetDirectory, opSetDirectory);
  setStatementHandler(kStmtChangeDirectory, opChangeDirectory);
}

}  // namespace quorix
