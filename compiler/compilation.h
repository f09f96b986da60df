// The state of one source file's compilation that every statement rule
// shares: the program being built, the routines of the file, the open
// control blocks and the statement being compiled.
#pragma once
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "compiler/code.h"
#include "compiler/diagnostics.h"
#include "compiler/lexer.h"
#include "compiler/program_builder.h"
#include "compiler/source_text.h"

namespace quorix {

// Procedure kinds in the procedure table; option word 3 of a call asks
// for one of them. A DO of a name that is not a routine of the file asks
// for a PROCEDURE, which the lookup then does not find, so it goes on to
// the program file of that name.
constexpr int kKindProcedure = 1;
constexpr int kKindFunction = 2;

struct Routine {
  std::string name;  // canonical
  int kind = kKindProcedure;
  int parameters = 0;  // of its first PARAMETERS statement
  SourcePos pos;
  int label = -1;
  int file = 0;  // where it is defined: 0 the program's file, 1... its procedure files
};

enum class BlockKind { kIf, kWhile, kCase, kFor };

// An open IF, DO WHILE, DO CASE or FOR, waiting for its closing statement.
struct Block {
  BlockKind kind;
  SourcePos pos;
  int endLabel = -1;
  int elseLabel = -1;  // IF: the false branch; CASE: the next CASE test
  int topLabel = -1;   // DO WHILE: the test; FOR: the test
  int nextLabel = -1;  // FOR: the increment (where LOOP goes)
  bool hasElse = false;
  bool sawCase = false;
  bool sawOtherwise = false;
  // FOR
  int slot = -1;
  std::string variable;
  Code limit;
  Code step;
  int stepSign = 0;  // +1, -1, or 0 when only known at run time
  int incrementOp = kOpAdd;
};

// Thrown by a statement rule after the first error in a statement; the
// compiler reports it and goes on with the next statement.
struct StatementError {
  size_t offset;
  std::string message;
};

class Compilation {
 public:
  Compilation(const std::string& fileName, const SourceText& source, const std::string& moduleName);

  Diagnostics diagnostics;
  ProgramBuilder program;
  std::map<std::string, Routine> routines;
  std::vector<Block> blocks;
  const Routine* routine = nullptr;  // the routine being compiled; null in the main code
  std::list<Routine> strayRoutines;  // second definitions of a name, compiled but not called
  std::string moduleName;
  // Arrays the program declares and their number of subscripts (1 or 2).
  std::map<std::string, int> arrays;
  // The routines (null: the main code) whose DECLARE names each array. A
  // bare array name is refused only there: another routine may hold a
  // plain variable of the same name at run time.
  std::map<std::string, std::set<const Routine*>> arrayDeclarers;
  bool arrayDeclaredHere(const std::string& canonical) const {
    auto it = arrayDeclarers.find(canonical);
    return it != arrayDeclarers.end() && it->second.count(routine) > 0;
  }
  // DO targets that are no routine of the file: other program files.
  std::vector<std::string> programFiles;
  // The file being compiled: 0 the program's own, 1... the procedure files
  // (SET PROCEDURE TO) in the order the program names them.
  int file = 0;
  std::vector<std::string> fileNames;

  // The statement being compiled.
  void begin(const LogicalLine& line) { line_ = &line; }
  const LogicalLine& line() const { return *line_; }
  int lineNumber() const { return line_->map.empty() ? 0 : line_->map.front().line; }
  SourcePos pos(size_t offset) const { return line_->at(offset); }

  // Emits one statement at the current line.
  void emit(const Code& items) { program.statement(lineNumber(), items); }

  [[noreturn]] void fail(size_t offset, const std::string& message) const {
    throw StatementError{offset, message};
  }
  void warn(size_t offset, const std::string& message) {
    diagnostics.warning(pos(offset), message);
  }
  // Reports an error without abandoning the statement.
  void error(SourcePos at, const std::string& message) { diagnostics.error(at, message); }

  const Routine* findRoutine(const std::string& canonical) const;

  // Reads the next token in `context`; an unclosed literal is an error.
  int next(Lexer& lexer, KeywordContext context) const;
  // The statement must end here.
  void expectEnd(Lexer& lexer) const;
  // Reads a clause keyword; true when it is `code` (else it is pushed back).
  bool clause(Lexer& lexer, int code) const;
  // Quoted token text for messages: 'TO', or "end of line".
  std::string describe(const Lexer& lexer) const;

 private:
  const LogicalLine* line_ = nullptr;
};

}  // namespace quorix
