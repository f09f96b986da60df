// ERASE / DELETE FILE, RENAME, COPY FILE and DIR. File names are written as
// other file operands are: as they are, as a string, or as an expression in
// parentheses.
#include "compiler/bulk_copy_rules.h"
#include "compiler/expression_compiler.h"
#include "compiler/file_rules.h"
#include "compiler/rule_helpers.h"
#include "compiler/structure_rules.h"
#include "compiler/text_operands.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

// The name, taken as it is (no extension added), into the file name
// register.
void fileOperand(Compilation& cx, Lexer& lexer, Code& code, const char* what) {
  compileFileOperand(cx, lexer, code, what);
  code.op(kClFileAny);
}

// FROM-name TO to-name: the first name in the second file name register,
// the other in the file name register.
void twoFiles(Compilation& cx, Lexer& lexer, int opcode, const char* statement) {
  Code code;
  fileOperand(cx, lexer, code, "a file name");
  code.op(kClFile2Copy);
  expectClause(cx, lexer, kClauseTo, "TO", statement);
  fileOperand(cx, lexer, code, "a file name after TO");
  cx.expectEnd(lexer);
  code.op(opcode);
  cx.emit(code);
}

}  // namespace

// ERASE file, DELETE FILE file: "*" and "?" in the name delete every file
// that matches.
void compileErase(Compilation& cx, Lexer& lexer) {
  Code code;
  fileOperand(cx, lexer, code, "a file name");
  cx.expectEnd(lexer);
  code.op(kStmtErase);
  cx.emit(code);
}

// RENAME old TO new.
void compileRename(Compilation& cx, Lexer& lexer) {
  twoFiles(cx, lexer, kStmtRename, "the file name of RENAME");
}

// COPY FILE source TO target; the other COPY statements come with the table
// statements.
void compileCopy(Compilation& cx, Lexer& lexer) {
  if (cx.clause(lexer, kClauseStructure)) return compileCopyStructure(cx, lexer);
  if (cx.clause(lexer, kClauseTo)) return compileCopyTo(cx, lexer);
  if (!cx.clause(lexer, kClauseFile)) notSupported(cx, lexer, "COPY");
  twoFiles(cx, lexer, kStmtCopyFile, "the file name of COPY FILE");
}

// DIR [pattern]: the tables of the current directory without a pattern.
void compileDir(Compilation& cx, Lexer& lexer) {
  Code code;
  cx.next(lexer, kContextClause);
  const bool alone = lexer.atTrueEnd();
  lexer.pushBack();
  if (alone)
    code.op(kOpStr, cx.program.string("*.DBF"));
  else
    compileFileOperand(cx, lexer, code, "a file pattern");
  cx.expectEnd(lexer);
  code.op(kStmtDir);
  cx.emit(code);
}

}  // namespace quorix
