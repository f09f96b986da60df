/*
 * Loads the sources named by SET PROCEDURE TO and adds their routines to the program in two
 * passes. collectProcedureFiles scans the program's statements, reads each distinct source and
 * registers its routines; compileProcedureFiles later compiles the bodies and needs that same
 * collection. Both passes number the sources alike through cx.file: 0 is the program, n the n-th
 * procedure file, and the number also indexes cx.fileNames. The scan and the rule that compiles
 * the statement share writtenName and procedurePath, so both arrive at the same path.
 */
#include "compiler/procedure_files.h"

#include <fstream>
#include <iterator>

#include "compiler/raised_errors.h"
#include "compiler/routine_scan.h"
#include "compiler/rule_helpers.h"
#include "compiler/statement_rules.h"
#include "core/paths.h"
#include "db/open_files.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

// The file name of SET PROCEDURE TO as written: a name up to the next
// blank, or a string literal. Empty for SET PROCEDURE TO alone. False when
// the operand is neither (an expression is not known before the program
// runs).
bool writtenName(const std::string& text, size_t at, std::string& name, size_t& end) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  end = at;
  name.clear();
  if (at >= text.size()) return true;
  const char first = text[at];
  if (first == '"' || first == '\'') {
    // The closing mark must be the same as the opening one, so the other quote may stand inside
    // the name. end lands one past the closing mark, and what follows is left for the caller to
    // judge.
    const size_t close = text.find(first, at + 1);
    if (close == std::string::npos) return false;
    name = text.substr(at + 1, close - at - 1);
    end = close + 1;
    return true;
  }
  if (first == '(' || first == '[') return false;
  while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
  name = text.substr(at, end - at);
  return true;
}

// The name of the file a SET PROCEDURE TO statement names, or false for
// another statement.
bool procedureStatement(const std::string& text, std::string& name) {
  try {
    Lexer lexer(text);
    if (lexer.next(kContextCommand) != kTokenCommand || lexer.value() != kCmdSet) return false;
    if (lexer.next(kContextClause) != kTokenClause || lexer.value() != kClauseProcedure)
      return false;
    if (lexer.next(kContextClause) != kTokenClause || lexer.value() != kClauseTo) return false;
    size_t end = 0;
    // SET PROCEDURE TO alone is well formed but names nothing to load, so the scan treats it like
    // any other statement.
    return writtenName(text, lexer.resume(), name, end) && !name.empty();
  } catch (const RaisedError&) {
    return false;
  }
}

// Keeps the trailing slash: "src/main.prg" gives "src/". A path without a slash gives an empty
// string, so a name joined to it stays relative to the working directory.
std::string directoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The path of the procedure file `name` of the program at `programPath`.
std::string procedurePath(const std::string& programPath, const std::string& name) {
  std::string path = buildPath(name, ".PRG", -1, 4096);
  // An absolute name stands as it is; "lib.PRG" named by "src/main.prg" becomes "src/lib.PRG".
  if (path.empty() || path[0] != '/') path = directoryOf(programPath) + path;
  return resolveCaseInsensitive(path);
}

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool startsRoutine(const LogicalLine& line) {
  try {
    Lexer lexer(line.text);
    if (lexer.next(kContextCommand) != kTokenCommand) return false;
    return lexer.value() == kCmdProcedure || lexer.value() == kCmdFunction;
  } catch (const RaisedError&) {
    return false;
  }
}

}  // namespace

ProcedureFiles collectProcedureFiles(Compilation& cx, const SourceText& source,
                                     const std::string& programPath) {
  ProcedureFiles files;
  // Starts the list with the program alone. Each accepted file appends one name, which keeps
  // fileNames[n] in step with paths[n - 1].
  cx.fileNames.assign(1, programPath);
  for (const LogicalLine& line : source.statements()) {
    std::string name;
    if (!procedureStatement(line.text, name)) continue;
    const std::string path = procedurePath(programPath, name);
    if (isSameFile(path, programPath)) continue;
    bool known = false;
    for (const std::string& p : files.paths) known = known || isSameFile(p, path);
    std::string text;
    // A file that cannot be opened is passed over without a message; compileProcedureSet reports a
    // missing one at its own statement.
    if (known || !readFile(path, text)) continue;
    files.paths.push_back(path);
    files.sources.emplace_back(text);
    cx.fileNames.push_back(path);
    // Set before the scan, because collectRoutines copies cx.file into every Routine it makes.
    cx.file = static_cast<int>(files.paths.size());
    collectRoutines(cx, files.sources.back());
  }
  cx.file = 0;
  return files;
}

void compileProcedureFiles(Compilation& cx, const ProcedureFiles& files) {
  int index = 0;
  for (const SourceText& source : files.sources) {
    // Blocks the file before left open are reported in that file.
    closeOpenBlocks(cx);
    // Counts in the order of paths, as the first pass did; beginRoutine compares this number to
    // recognise a routine's own definition.
    cx.file = ++index;
    cx.diagnostics.switchFile(files.paths[static_cast<size_t>(index - 1)], source);
    bool inRoutine = false;
    for (const LogicalLine& line : source.statements()) {
      inRoutine = inRoutine || startsRoutine(line);
      if (inRoutine) compileLine(cx, line);
    }
  }
}

bool compileProcedureSet(Compilation& cx, Lexer& lexer) {
  if (!cx.clause(lexer, kClauseProcedure)) return false;
  expectClause(cx, lexer, kClauseTo, "TO", "SET PROCEDURE");
  std::string name;
  size_t end = 0;
  const size_t at = lexer.resume();
  if (!writtenName(cx.line().text, at, name, end))
    cx.fail(at, "SET PROCEDURE TO takes a file name written in the program");
  // Only the program's own statements are checked: collectProcedureFiles does not follow a SET
  // PROCEDURE inside a procedure file.
  if (!name.empty() && cx.file == 0) {
    const std::string path = procedurePath(cx.fileNames.empty() ? "" : cx.fileNames[0], name);
    if (!fileExists(path)) cx.fail(at, "the procedure file " + path + " cannot be read");
  }
  // The name was read from the raw text, not as tokens, so the lexer has to be moved past it
  // before the end of the line is checked.
  lexer.reset(end);
  cx.expectEnd(lexer);
  return true;
}

}  // namespace quorix
