// Which rule compiles which statement keyword, and the first steps common
// to every statement.
#include <cctype>

#include "compiler/bulk_copy_rules.h"
#include "compiler/database_rules.h"
#include "compiler/dde_rules.h"
#include "compiler/directory_rules.h"
#include "compiler/file_rules.h"
#include "compiler/form_rules.h"
#include "compiler/get_rules.h"
#include "compiler/keyboard_rules.h"
#include "compiler/menu_rules.h"
#include "compiler/raised_errors.h"
#include "compiler/run_rules.h"
#include "compiler/sound_rules.h"
#include "compiler/statement_rules.h"
#include "compiler/structure_rules.h"
#include "compiler/variable_rules.h"
#include "compiler/window_rules.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

// Pairs a keyword code with the function that compiles its statement. Keywords that mean the same
// share a rule through a row each, as CD and CHDIR do, and the rule is not told which of them was
// written.
struct RuleEntry {
  int code;
  StatementRule rule;
};

// The order of rows carries no meaning as long as a code has one row, because the search stops at
// the first match. A keyword the tokenizer knows but that has no row here ends in the "not
// supported" error of compileStatement.
constexpr RuleEntry kRules[] = {
    {kCmdAt, compileAt},
    {kCmdActivate, compileActivate},
    {kCmdDeactivate, compileDeactivate},
    {kCmdDefine, compileDefine},
    {kCmdDraw, compileDraw},
    {kCmdMove, compileMove},
    {kCmdMenu, compileMenuTo},
    {kCmdBeep, compileBeep},
    {kCmdCd, compileChangeDirectory},
    {kCmdChdir, compileChangeDirectory},
    {kCmdClear, compileClear},
    {kCmdDec, compileDec},
    {kCmdDeclare, compileDeclare},
    {kCmdDisplay, compileDisplay},
    {kCmdEject, compileEject},
    {kCmdInc, compileInc},
    {kCmdList, compileList},
    {kCmdReport, compileReportForm},
    {kCmdLabel, compileLabelForm},
    {kCmdPrivate, compilePrivate},
    {kCmdPublic, compilePublic},
    {kCmdRelease, compileRelease},
    {kCmdRestore, compileRestore},
    {kCmdSave, compileSave},
    {kCmdSet, compileSet},
    {kCmdType, compileType},
    {kCmdDisplayLine, compileDisplayLine},
    {kCmdDisplaySame, compileDisplaySame},
    {kCmdCase, compileCase},
    {kCmdDo, compileDo},
    {kCmdElse, compileElse},
    {kCmdEndcase, compileEndcase},
    {kCmdEnddo, compileEnddo},
    {kCmdEndfor, compileNext},
    {kCmdEndif, compileEndif},
    {kCmdExit, compileExit},
    {kCmdFor, compileFor},
    {kCmdFunction, compileFunction},
    {kCmdIf, compileIf},
    {kCmdLoop, compileLoop},
    {kCmdNext, compileNext},
    {kCmdOn, compileOn},
    {kCmdOtherwise, compileOtherwise},
    {kCmdParameters, compileParameters},
    {kCmdProcedure, compileProcedure},
    {kCmdQuit, compileQuit},
    {kCmdCancel, compileQuit},
    {kCmdKeyboard, compileKeyboard},
    {kCmdPlay, compilePlay},
    {kCmdAccept, compileAccept},
    {kCmdInput, compileInput},
    {kCmdWait, compileWait},
    {kCmdRetry, compileRetry},
    {kCmdReturn, compileReturn},
    {kCmdStore, compileStore},
    {kCmdAppend, compileAppend},
    {kCmdEdit, compileEdit},
    {kCmdChange, compileEdit},
    {kCmdClose, compileClose},
    {kCmdCommit, compileCommit},
    {kCmdDelete, compileDelete},
    {kCmdFlush, compileCommit},
    {kCmdGo, compileGo},
    {kCmdGoto, compileGo},
    {kCmdRecall, compileRecall},
    {kCmdReplace, compileReplace},
    {kCmdSelect, compileSelect},
    {kCmdSkip, compileSkip},
    {kCmdUse, compileUse},
    {kCmdCopy, compileCopy},
    {kCmdSort, compileSort},
    {kCmdTotal, compileTotal},
    {kCmdDir, compileDir},
    {kCmdErase, compileErase},
    {kCmdRename, compileRename},
    {kCmdIndex, compileIndexOn},
    {kCmdReindex, compileReindex},
    {kCmdSeek, compileSeek},
    {kCmdFind, compileFind},
    {kCmdRun, compileRun},
    {kCmdWrun, compileWrun},
    {kCmdCount, compileCount},
    {kCmdSum, compileSum},
    {kCmdAverage, compileAverage},
    {kCmdLocate, compileLocate},
    {kCmdContinue, compileContinue},
    {kCmdJoin, compileJoin},
    {kCmdUpdate, compileUpdate},
    {kCmdInsert, compileInsert},
    {kCmdPack, compilePack},
    {kCmdZap, compileZap},
    {kCmdCreate, compileCreate},
    {kCmdRead, compileRead},
    {kCmdBrowse, compileBrowse},
    {kCmdDde, compileDde},
};

// Tells command words from command signs such as "?". Only a word can also be a variable's name,
// so only a word gets the assignment tests. The cast keeps bytes above 127 from reaching isalpha
// as negative values, which is undefined.
bool isWord(const std::string& s) {
  return !s.empty() && std::isalpha(static_cast<unsigned char>(s[0]));
}

// Inside DO CASE, before its first CASE, only CASE and OTHERWISE may stand.
void checkCaseBody(Compilation& cx, int code, size_t at) {
  // Only the innermost open block counts.
  if (cx.blocks.empty() || cx.blocks.back().kind != BlockKind::kCase) return;
  const Block& b = cx.blocks.back();
  // Once a branch has begun, statements belong to that branch and are no longer restricted here.
  if (b.sawCase || b.sawOtherwise) return;
  // ENDCASE passes too, so a DO CASE without branches can be closed. Callers pass -1 for a
  // statement that is not compiled as a keyword, which therefore fails here.
  if (code == kCmdCase || code == kCmdOtherwise || code == kCmdEndcase) return;
  cx.fail(at, "only CASE or OTHERWISE may follow DO CASE");
}

}  // namespace

// Walks the table from the top; null means the keyword has no rule, which the caller must test
// for.
StatementRule statementRule(int commandCode) {
  for (const RuleEntry& e : kRules)
    if (e.code == commandCode) return e.rule;
  return nullptr;
}

// The order of the tests decides what a statement is: macro targets and "=" first, then array
// elements, assignments and calls, and only then keywords. Testing keywords earlier would make a
// variable named like a keyword impossible to assign to.
void compileStatement(Compilation& cx, Lexer& lexer) {
  const int cls = cx.next(lexer, kContextCommand);
  if (lexer.atTrueEnd()) return;
  // The offset and spelling are taken now because the tests below move the lexer on; the offset is
  // where it is rewound to and where errors point.
  const size_t first = lexer.start();
  const std::string word = lexer.raw();
  const int code = cls == kTokenCommand ? lexer.value() : -1;
  // &name = value: the target's name is made when the statement runs.
  if (cls == kTokenMacro || (cls == kTokenIdentifier && lexer.adjacent() == '&')) {
    // The target is part of what the assignment rule reads, so the lexer goes back to the first
    // token before the rule is called.
    checkCaseBody(cx, -1, first);
    lexer.reset(first);
    compileElementAssignment(cx, lexer);
    return;
  }
  // = expression: run for what it does, its value dropped, as old programs
  // call functions whose result they do not need (`= FCLOSE(h)`).
  if (cls == kTokenRelation && lexer.value() == kRelEqual) {
    // No rewind here: the "=" has been read and the expression starts right after it.
    checkCaseBody(cx, -1, first);
    compileCallStatement(cx, lexer);
    return;
  }
  if (cls == kTokenIdentifier || (cls == kTokenCommand && isWord(word))) {
    // Asked before the call test, because an identifier followed by a parenthesis would otherwise
    // be taken for a function call.
    if (startsArrayElement(cx, lexer)) {
      checkCaseBody(cx, -1, first);
      lexer.reset(first);
      compileElementAssignment(cx, lexer);
      return;
    }
    // name = value, also when the name is a statement keyword.
    const bool call = cls == kTokenIdentifier && lexer.following() == '(';
    // Reads one token ahead. In STORE = 5 it is "=", so STORE is a variable; in STORE 5 TO x it is
    // 5, so the keyword stands. Only identifiers count as calls, which keeps IF (a) an IF
    // statement.
    cx.next(lexer, kContextFunction);
    const bool assignment = lexer.is(kTokenRelation, kRelEqual);
    if (assignment || call) {
      checkCaseBody(cx, -1, first);
      lexer.reset(first);
      if (assignment)
        compileAssignment(cx, lexer);
      else
        compileCallStatement(cx, lexer);
      return;
    }
    // Neither form matched, so the first word is read again in the command context. This leaves
    // the lexer just behind it, where the rules start reading.
    lexer.reset(first);
    cx.next(lexer, kContextCommand);
  }
  if (cls == kTokenCommand) {
    checkCaseBody(cx, code, first);
    if (StatementRule rule = statementRule(code)) {
      rule(cx, lexer);
      return;
    }
    cx.fail(first, "the statement '" + word + "' is not supported by this compiler yet");
  }
  if (cls == kTokenIdentifier) {
    // Some statements begin with a word the tokenizer returns as a plain identifier; they are
    // looked up by spelling instead of by code.
    if (StatementRule rule = wordStatementRule(word)) {
      checkCaseBody(cx, -1, first);
      rule(cx, lexer);
      return;
    }
    // A TEXT line that reaches here opens no block (source_text.cpp).
    if (canonicalName(word) == "TEXT")
      cx.fail(first, "TEXT must stand alone on its line, and an ENDTEXT line must end its block");
    cx.fail(first, "unknown statement '" + word + "'");
  }
  // Reached when the first token is neither a word nor a command, such as a number.
  cx.fail(first, "a statement cannot begin with " + cx.describe(lexer));
}

// Errors end here, so one bad statement does not keep the following lines from being compiled and
// reported. The line is made current first, since rules read its text through cx. The lexer is
// declared outside the try block so that a handler can still ask how far it got.
void compileLine(Compilation& cx, const LogicalLine& line) {
  cx.begin(line);
  Lexer lexer(line.text);
  try {
    compileStatement(cx, lexer);
  } catch (const StatementError& e) {
    // The offset counts bytes of the joined logical line; pos turns it into a place in the source
    // file.
    cx.diagnostics.error(cx.pos(e.offset), e.message);
  } catch (const RaisedError& e) {
    // A RaisedError is reported by its number alone, so the position is taken from where the
    // tokenizer stopped.
    cx.diagnostics.error(
        cx.pos(lexer.tokenizerOffset()),
        "this statement cannot be compiled (error " + std::to_string(e.number) + ")");
  }
}

}  // namespace quorix
