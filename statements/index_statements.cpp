// The index statements: INDEX ON, SET INDEX TO, SET ORDER TO, CLOSE INDEX,
// REINDEX, SEEK and FIND. The key and FOR texts are compiled here, as
// fields of the area's table, and handed to the engine as code.
#include <memory>
#include <string>
#include <utility>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "db/index_build.h"
#include "db/index_file.h"
#include "db/index_seek.h"
#include "db/scope_walk.h"
#include "db/work_area.h"
#include "statements/database_statements.h"
#include "statements/setting_words.h"
#include "statements/statement_context.h"
#include "statements/statement_support.h"
#include "vm/dispatcher.h"
#include "vm/runtime.h"
#include "vm/runtime_compiler.h"
#include "vm/statement_registers.h"

namespace quorix {

namespace {

constexpr int kSettingUnique = 18;
constexpr size_t kMaxIndexesPerArea = 33;  // error 117 beyond

CompiledBlock compileForArea(Runtime& rt, const std::string& text, int area) {
  if (text.empty()) return {};
  return copyBlock(CompileIndexExpression(rt, text.c_str(), area));
}

// Another area holding the file refuses it (87): two areas would keep two
// trees of one file apart.
void refuseIfOpenElsewhere(Runtime& rt, const WorkArea& w, const std::string& path) {
  for (int a = 0; a <= kTargetArea; ++a)
    if (WorkArea* other = workArea(rt.database, a); other && other != &w)
      if (areaHasIndexFile(*other, path)) raiseErrorWithText(path, kErrFileOpenInWorkArea);
}

// Creates one index in the area, which then holds it alone, and builds
// its entries unless `emptyOnly`.
std::unique_ptr<IndexFile> createAndBuild(WorkArea& w, const std::string& path,
                                          const IndexDefinition& definition, ScopeWalk* scope,
                                          bool emptyOnly = false) {
  std::unique_ptr<IndexFile> index;
  if (int err = IndexFile::create(w, path, definition, index)) raiseErrorWithText(path, err);
  if (w.recordCount > 0 && !emptyOnly) {
    IndexBuildOptions options;
    options.scope = scope;
    if (int err = buildIndex(*index, options)) raiseErrorWithText(path, err);
  }
  return index;
}

// INDEX ON: the key text in text register 1, the FOR text in text
// register 2 (option bit kIndexFor), the file in file name register 2;
// with kIndexScoped the scope registers hold a scope to walk; with
// kIndexEmptyOnly the index is made without entries.
int opIndexOn(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  const int options = rt.regs.option1;
  const std::string path = rt.regs.fileName2;
  refuseIfOpenElsewhere(rt, w, path);
  raiseOnError(w, leaveRecord(w));
  raiseOnError(w, closeAreaIndexes(w));
  IndexDefinition d;
  d.keyText = rt.regs.text1;
  if (options & kIndexFor) d.forText = rt.regs.text2;
  d.unique = (options & kIndexUnique) || settingWord(statementContext(rt), kSettingUnique) != 0;
  d.keyCode = compileForArea(rt, d.keyText, w.areaNumber);
  d.forCode = compileForArea(rt, d.forText, w.areaNumber);
  ScopeWalk walk;
  ScopeWalk* scope = nullptr;
  if (options & kIndexScoped) {
    walk.scope = rt.regs.wordRegister;
    walk.count = rt.regs.numberA < 0 ? 0 : static_cast<uint32_t>(rt.regs.numberA);
    walk.forCondition = d.forCode;
    walk.whileCondition = copyBlock(rt.regs.pending2);
    scope = &walk;
  }
  auto index = createAndBuild(w, path, d, scope, (options & kIndexEmptyOnly) != 0);
  w.indexes.push_back(std::move(index));
  goTopOrRaise(w);
  return 0;
}

// SET INDEX TO one file: opened and put in front of the area's list (the
// compiler names a list last first, so the first named controls).
int opSetIndex(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  const std::string path = rt.regs.fileName2;
  refuseIfOpenElsewhere(rt, w, path);
  raiseOnError(w, leaveRecord(w));
  for (size_t i = 0; i < w.indexes.size(); ++i)
    if (auto* file = dynamic_cast<IndexFile*>(w.indexes[i].get());
        file && isIndexFile(*file, path)) {
      auto moved = std::move(w.indexes[i]);
      w.indexes.erase(w.indexes.begin() + static_cast<long>(i));
      w.indexes.insert(w.indexes.begin(), std::move(moved));
      numberAreaIndexes(w);
      return 0;
    }
  if (w.indexes.size() >= kMaxIndexesPerArea) raiseErrorWithText(path, kErrTooManyIndexes);
  std::unique_ptr<IndexFile> index;
  if (int err = IndexFile::open(w, path, index)) raiseErrorWithText(path, err);
  const IndexHeader& h = index->header();
  index->setCode(compileForArea(rt, h.keyText, w.areaNumber),
                 compileForArea(rt, h.forText, w.areaNumber));
  w.indexes.insert(w.indexes.begin(), std::move(index));
  numberAreaIndexes(w);
  return 0;
}

int opCloseIndex(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  raiseOnError(w, leaveRecord(w));
  raiseOnError(w, closeAreaIndexes(w));
  return 0;
}

// SET ORDER TO n: the index numbered n in its list controls (n <= 0
// counts as 1); it moves to the front and keeps its number.
int opSetOrder(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  int n = rt.regs.numberA <= 0 ? 1 : rt.regs.numberA;
  IndexFile* wanted = areaIndex(w, n);
  if (!wanted) raiseError(kErrTableIndexOrMemoNotOpen);
  raiseOnError(w, leaveRecord(w));
  for (size_t i = 0; i < w.indexes.size(); ++i)
    if (w.indexes[i].get() == wanted) {
      auto moved = std::move(w.indexes[i]);
      w.indexes.erase(w.indexes.begin() + static_cast<long>(i));
      w.indexes.insert(w.indexes.begin(), std::move(moved));
      break;
    }
  goTopOrRaise(w);
  return 0;
}

// REINDEX: every open index built anew from its own texts, in list order.
int opReindex(Runtime& rt) {
  WorkArea* area = workArea(rt.database, rt.regs.clauseArea);
  if (!area || rt.regs.clauseArea > kTargetArea) raiseError(kErrNoTableForOperation);
  WorkArea& w = *area;
  raiseOnError(w, leaveRecord(w));
  rebuildAreaIndexes(rt, w);
  goTopOrRaise(w);
  return 0;
}

void seekAndRaise(Runtime& rt, WorkArea& w, const BlockValue& value) {
  raiseUnlessBoundary(w, seekRecord(w, value, rt.database.settings.softSeek));
}

// SEEK value (and FIND text, compiled as a Character value): the value as
// the pending expression.
int opSeek(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  if (w.indexes.empty()) raiseErrorWithText(w.fileName, kErrNoIndexOpen);
  BlockValue value;
  if (int err =
          evaluateBlock(rt.database, copyBlock(rt.regs.pending), rt.database.currentArea, value))
    raiseError(err);
  seekAndRaise(rt, w, value);
  return 0;
}

}  // namespace

void rebuildAreaIndexes(Runtime& rt, WorkArea& w) {
  std::vector<std::unique_ptr<TableIndex>> rebuilt;
  std::vector<std::unique_ptr<TableIndex>> old = std::move(w.indexes);
  w.indexes.clear();
  for (auto& entry : old) {
    auto* file = dynamic_cast<IndexFile*>(entry.get());
    if (!file) continue;
    IndexDefinition d;
    d.keyText = file->header().keyText;
    d.forText = file->header().forText;
    d.unique = file->header().unique;
    const std::string path = file->path();
    if (int err = file->close()) raiseErrorWithText(path, err);
    d.keyCode = compileForArea(rt, d.keyText, w.areaNumber);
    d.forCode = compileForArea(rt, d.forText, w.areaNumber);
    const int order = file->orderNumber();
    rebuilt.push_back(createAndBuild(w, path, d, nullptr));
    static_cast<IndexFile*>(rebuilt.back().get())->setOrderNumber(order);
  }
  w.indexes = std::move(rebuilt);
}

void registerIndexStatements() {
  setStatementHandler(kStmtIndexOn, opIndexOn);
  setStatementHandler(kStmtSetIndex, opSetIndex);
  setStatementHandler(kStmtCloseIndex, opCloseIndex);
  setStatementHandler(kStmtSetOrder, opSetOrder);
  setStatementHandler(kStmtReindex, opReindex);
  setStatementHandler(kStmtSeek, opSeek);
}

}  // namespace quorix
