// The commands another program gives as text, each run on the current
// work area with the engine's operations.
#include "statements/command_text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "db/engine_notices.h"
#include "db/index_seek.h"
#include "db/work_area.h"
#include "language/keyword_codes.h"
#include "language/tokenizer.h"
#include "statements/database_statements.h"
#include "statements/statement_context.h"
#include "vm/dispatcher.h"
#include "vm/runtime.h"
#include "vm/runtime_compiler.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"

namespace quorix {
namespace {

// kNoKeyword reports a command or argument that cannot be read, kNeedsTable a command that needs a
// table when the current area has none.
constexpr int kNoKeyword = -1;
constexpr int kNeedsTable = -2;

// Returns the text from the cursor to the end, trimmed on both sides, without moving the
// tokenizer. The casts matter because isspace is undefined for negative char values.
std::string restOf(const Tokenizer& t) {
  std::string rest = t.cursor();
  while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
  size_t first = 0;
  while (first < rest.size() && std::isspace(static_cast<unsigned char>(rest[first]))) ++first;
  return rest.substr(first);
}

// A name with ".DBF" (or `extension`) when it has no extension.
std::string withExtension(std::string name, const char* extension) {
  // A dot counts as an extension only after the last slash: "data.v2/people" gets one added,
  // "data/people.old" stays as it is.
  const size_t dot = name.find_last_of('.');
  const size_t slash = name.find_last_of('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) name += extension;
  return name;
}

// 1 to 10 or A to J: the program's areas 0 to 9; -1 otherwise (the
// engine's own area 10 is not another program's to select).
int selectedArea(Tokenizer& t) {
  t.setContext(kContextFunction);
  const int cls = t.next();
  int area = -1;
  if (cls == kTokenNumber) {
    char* end = nullptr;
    const long n = std::strtol(t.text(), &end, 10);
    // The whole token must be digits, so "2.5" is refused, as strtol stops at the dot. "3" and "C"
    // both give area 2.
    if (*end == 0 && n >= 1 && n <= kUserAreas) area = static_cast<int>(n - 1);
  } else if (cls == kTokenIdentifier && std::strlen(t.text()) == 1) {
    const char letter = t.text()[0];
    if (letter >= 'A' && letter < 'A' + kUserAreas) area = letter - 'A';
  }
  if (area < 0) return -1;
  // Anything after the area makes the whole command unreadable, so no area is selected.
  if (t.next() != kTokenEnd) return -1;
  return area;
}

// The old area's fields are dropped while it is still current, and selecting the same area again
// skips that. Both area registers are kept equal to currentArea, so that code reading them works
// on the same area.
int selectArea(Runtime& rt, int area) {
  Database& db = rt.database;
  if (db.currentArea != area) notifyFieldsDropped(db, db.currentArea);
  db.currentArea = area;
  rt.regs.defaultArea = static_cast<int16_t>(area);
  rt.regs.clauseArea = static_cast<int16_t>(area);
  return 0;
}

// GO TOP, GO BOTTOM or GO n.
int goTo(WorkArea& w, Tokenizer& t) {
  t.setContext(kContextClause);
  const int cls = t.next();
  int r = kNoKeyword;
  if (cls == kTokenClause && t.value() == kClauseTop) {
    r = goTop(w);
  } else if (cls == kTokenClause && t.value() == kClauseBottom) {
    r = goBottom(w);
  } else if (cls == kTokenNumber) {
    char* end = nullptr;
    const long n = std::strtol(t.text(), &end, 10);
    // Values below 1 must stop here, since the cast to uint32_t would turn -1 into a huge record
    // number.
    if (*end != 0 || n < 1) return kNoKeyword;
    r = gotoRecord(w, static_cast<uint32_t>(n));
  }
  return r;
}

// SKIP alone moves by 1. The first token only shows whether a number follows; the tokenizer then
// goes back, and the rest is read as one signed number, so "-3" works while "- 3" and "2 X" are
// refused.
int skipBy(WorkArea& w, Tokenizer& t) {
  t.setContext(kContextFunction);
  const int cls = t.next();
  long n = 1;
  if (cls == kTokenArithmetic || cls == kTokenNumber) {
    t.rewind();
    char* end = nullptr;
    const std::string rest = restOf(t);
    n = std::strtol(rest.c_str(), &end, 10);
    if (rest.empty() || *end != 0) return kNoKeyword;
  } else if (cls != kTokenEnd) {
    return kNoKeyword;
  }
  return skip(w, n);
}

// Any names: fields of the area and memory variables alike.
CompiledBlock compiledText(Runtime& rt, const std::string& text) {
  // The code buffer ends with this function, so the caller gets a copy of its words.
  CodeBuffer buffer;
  compileText(rt, text.c_str(), buffer);
  return copyBlock(buffer.words);
}

// End of file takes precedence over r, so a search that runs off the table reports kErrEndOfFile
// even when r is 0.
int atEndOr(const WorkArea& w, int r) { return w.eof ? kErrEndOfFile : r; }

int locate(Runtime& rt, WorkArea& w, const std::string& condition) {
  if (condition.empty()) return kNoKeyword;
  CommandTextState& state = statementContext(rt).commandText;
  // The walk is kept in the statement context because a later CONTINUE resumes it with the same
  // condition. Assigning a fresh ScopeWalk removes what an earlier LOCATE left.
  state.locate = ScopeWalk{};
  state.locate.scope = kScopeAll;
  state.locate.forCondition = compiledText(rt, condition);
  state.locateArea = rt.database.currentArea;
  return atEndOr(w, firstInScope(w, state.locate));
}

int continueLocate(Runtime& rt, WorkArea& w) {
  CommandTextState& state = statementContext(rt).commandText;
  // The stored walk belongs to the area where LOCATE ran; in another area its condition would be
  // applied to the wrong table.
  if (state.locateArea != rt.database.currentArea) return kErrContinueWithoutLocate;
  return atEndOr(w, nextInScope(w, state.locate));
}

int seek(Runtime& rt, WorkArea& w, const std::string& expression) {
  if (expression.empty()) return kNoKeyword;
  if (w.indexes.empty()) return kErrNoIndexOpen;
  CompiledBlock block = compiledText(rt, expression);
  BlockValue value;
  // An expression that fails to evaluate returns its error before any seek is made.
  if (int err = evaluateBlock(rt.database, block, rt.database.currentArea, value)) return err;
  return atEndOr(w, seekRecord(w, value, rt.database.settings.softSeek));
}

// SET INDEX TO name, through the statement, which raises its errors.
int setIndex(Runtime& rt, Tokenizer& t) {
  t.setContext(kContextClause);
  if (t.next() != kTokenClause || t.value() != kClauseIndex) return kNoKeyword;
  if (t.next() != kTokenClause || t.value() != kClauseTo) return kNoKeyword;
  const std::string name = withExtension(restOf(t), ".NDX");
  // A missing name shows up as the bare extension. The length limit leaves room for the closing
  // zero, so snprintf never shortens the name.
  if (name == ".NDX" || name.size() >= kFileNameMax) return kNoKeyword;
  std::snprintf(rt.regs.fileName, kFileNameMax, "%s", name.c_str());
  rt.regs.clauseArea = static_cast<int16_t>(rt.database.currentArea);
  // The handler gets no arguments beyond the runtime, so the file name and area registers must be
  // filled before it is called.
  statementHandler(kStmtSetIndex)(rt);
  return 0;
}

}  // namespace

int executeCommandText(Runtime& rt, const char* text) {
  Tokenizer t;
  t.setSource(text);
  t.setContext(kContextCommand);
  if (t.next() != kTokenCommand) return kNoKeyword;
  const int command = t.value();
  Database& db = rt.database;
  WorkArea* w = workArea(db, db.currentArea);
  // Cases outside this list may dereference w, so the check has to stay ahead of the switch. A new
  // command belongs in the list only if it never touches w.
  const bool withoutTable =
      command == kCmdUse || command == kCmdSelect || command == kCmdClose || command == kCmdChain;
  if (!w && !withoutTable) return kNeedsTable;
  switch (command) {
    case kCmdAppend: return appendBlank(*w);
    case kCmdSelect: {
      const int area = selectedArea(t);
      return area < 0 ? kNoKeyword : selectArea(rt, area);
    }
    case kCmdUse: {
      const std::string name = restOf(t);
      if (name.empty() || name.size() >= kFileNameMax) return kNoKeyword;
      if (db.currentArea < 0 || db.currentArea >= kUserAreas) return kNoKeyword;
      if (int err = openTable(db, db.currentArea, withExtension(name, ".DBF"))) return err;
      areaFieldsChanged(rt, db.currentArea);  // its fields come before variables
      // The area is looked up again because w was fetched before the table was opened and may be
      // null. An empty table puts goTop at end of file, which is no failure of USE and becomes 0.
      const int r = goTop(*workArea(db, db.currentArea));
      return r == kErrEndOfFile ? 0 : r;
    }
    case kCmdClose: return closeTable(db, db.currentArea);
    case kCmdGo:
    case kCmdGoto: return goTo(*w, t);
    case kCmdSkip: return skipBy(*w, t);
    case kCmdLocate: return locate(rt, *w, restOf(t));
    case kCmdContinue: return continueLocate(rt, *w);
    case kCmdSet: return setIndex(rt, t);
    case kCmdSeek: return seek(rt, *w, restOf(t));
    // CHAIN is accepted and reports success without doing anything here.
    case kCmdChain: return 0;
    default: return kErrNotLogicalOrInvalidArgument;
  }
}

}  // namespace quorix
