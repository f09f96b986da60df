// ERASE, RENAME, COPY FILE and DIR. Patterns are matched inside the
// directory they name, without changing the current directory, and a file
// the runtime has open is never deleted under it.
#include "statements/file_statements.h"

#include <unistd.h>

#include <string>

#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/paths.h"
#include "core/statement_options.h"
#include "db/file_copy.h"
#include "db/file_match.h"
#include "db/file_rename.h"
#include "db/open_files.h"
#include "db/path_case.h"
#include "statements/output_router.h"
#include "statements/statement_context.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/keyboard.h"
#include "vm/dispatcher.h"
#include "vm/operands.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"

namespace quorix {
namespace {

constexpr int kDirNameWidth = 13;
constexpr int kDirColumnStep = 17;
constexpr int kEscape = 27;

// Files that cannot be deleted are passed over, and so are the files the
// runtime has open: later writes would go to a file nobody can see.
void eraseOne(const std::string& path) {
  if (!isOpenFile(path)) unlink(path.c_str());
}

int opErase(Runtime& rt) {
  const std::string name = rt.regs.fileName;
  const PathParts parts = splitDirectory(name);
  if (!hasWildcards(parts.name)) {
    eraseOne(resolvePathCase(name));
    return 0;
  }
  for (const MatchedFile& file : matchingFiles(parts.directory, parts.name)) eraseOne(file.path);
  return 0;
}

int opRename(Runtime& rt) {
  if (int error = renameFileNoReplace(rt.regs.fileName2, rt.regs.fileName))
    raiseErrorWithText(std::string(rt.regs.fileName2) + " TO " + rt.regs.fileName, error);
  return 0;
}

int opCopyFile(Runtime& rt) {
  if (int error = copyFile(rt.regs.fileName2, rt.regs.fileName))
    raiseErrorWithText(std::string(rt.regs.fileName2) + " TO " + rt.regs.fileName, error);
  return 0;
}

// The names in columns 17 apart, as many as fit; a full window waits for a
// key (Esc ends the listing) and the listing goes on in a cleared window.
int opDir(Runtime& rt) {
  StatementContext& sc = statementContext(rt);
  std::string directory;
  if (rt.regs.option1 & kOptionDirectory) {
    directory = buildPath(rt.regs.fileName, nullptr, -1, kFileNameMax - 1);
    if (!directory.empty() && directory.back() != '/') directory += '/';
  }
  const int rows = consoleVisibleRows();
  const int columns = consoleVisibleCols();
  outputNewline(sc);
  popString(rt);
  const PathParts parts = splitDirectory(buildPath(rt.operands.rightString, nullptr, -1, 4096));
  const std::vector<MatchedFile> files = matchingFiles(directory + parts.directory, parts.name);
  int row = outputRow(sc);
  int column = 0;
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string name = files[i].name.substr(0, kDirNameWidth);
    outputTextAttr(sc, row, column, name.c_str(), colorSlots().colorStandard);
    if (i + 1 == files.size()) break;
    if (column + 2 * kDirColumnStep < columns) {
      column += kDirColumnStep;
      continue;
    }
    column = 0;
    if (++row < rows) continue;
    consoleStream("\nPress any key to continue...");
    if (waitKey() == kEscape) break;
    consoleClear();
    row = 0;
  }
  return 0;
}

}  // namespace

void registerFileStatements() {
  setStatementHandler(kStmtErase, opErase);
  setStatementHandler(kStmtRename, opRename);
  setStatementHandler(kStmtCopyFile, opCopyFile);
  setStatementHandler(kStmtDir, opDir);
}

}  // namespace quorix
