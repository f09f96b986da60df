// The index functions: NDX, INDEXEXT, INDEXKEY, INDEXORD, SEEK() and
// BSEARCH.
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/value_type.h"
#include "db/index_file.h"
#include "db/index_seek.h"
#include "db/work_area.h"
#include "library/builtin_functions.h"
#include "library/work_area_functions.h"
#include "vm/block_value.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

// Memo texts are sought as the Character values they are.
BlockValue valueOf(const StackEntry& e) {
  BlockValue v = blockValueFromEntry(e);
  if (v.type == kTypeMemo) v.type = kTypeCharacter;
  return v;
}

// An area argument counting from 1; any other value is the current area.
int areaOf(Runtime& rt, int n) { return n >= 1 && n <= kUserAreas ? n - 1 : expressionArea(rt); }

void fnNdx(Runtime& rt, int count) {
  int n = count > 0 ? popCountArgument(rt) : 1;
  const WorkArea* w = workArea(rt.database, expressionArea(rt));
  const IndexFile* index = w ? areaIndex(*w, n) : nullptr;
  pushTextCopy(rt, index ? index->path().c_str() : "");
}

void fnIndexExt(Runtime& rt, int) { pushTextCopy(rt, "NDX"); }

// INDEXKEY(n): the key text of index n; 0 is the controlling index.
void fnIndexKey(Runtime& rt, int count) {
  int n = count > 0 ? popCountArgument(rt) : 0;
  const WorkArea* w = workArea(rt.database, expressionArea(rt));
  const IndexFile* index = !w ? nullptr : n == 0 ? controllingIndexFile(*w) : areaIndex(*w, n);
  pushTextCopy(rt, index ? index->header().keyText.c_str() : "");
}

void fnIndexOrd(Runtime& rt, int) {
  const WorkArea* w = workArea(rt.database, expressionArea(rt));
  const IndexFile* index = w ? controllingIndexFile(*w) : nullptr;
  pushWideInteger(rt, index ? index->orderNumber() : 0);
}

// SEEK(key [, n]): the SEEK statement in area n; its found flag.
void fnSeek(Runtime& rt, int count) {
  int n = count > 1 ? popCountArgument(rt) : 0;
  BlockValue key = valueOf(popEntry(rt.stack));
  WorkArea* w = workArea(rt.database, areaOf(rt, n));
  if (!w) {
    pushLogical(rt.stack, false);
    return;
  }
  int r = seekRecord(*w, key, rt.database.settings.softSeek);
  if (r != 0 && r != kErrEndOfFile) raiseErrorWithText(w->fileName, r);
  pushLogical(rt.stack, w->found != 0);
}

// BSEARCH(var, key [, n]): the record number of key in the controlling
// index of area n, 0 when it is not there; the area does not move.
void fnBsearch(Runtime& rt, int count) {
  int n = count > 2 ? popCountArgument(rt) : 0;
  BlockValue key = valueOf(popEntry(rt.stack));
  const StackEntry var = popEntry(rt.stack);
  if (var.type != kTypeCharacter) raiseError(kErrWrongTypeOrWidth);
  WorkArea* w = workArea(rt.database, areaOf(rt, n));
  if (!w) raiseError(kErrTableIndexOrMemoNotOpen);
  IndexFile* index = controllingIndexFile(*w);
  if (!index) raiseErrorWithText(w->fileName, kErrNoIndexOpen);
  uint32_t record = 0;
  int r = index->search(key, record);
  if (r == kErrKeyNotFoundOrEmpty)
    record = 0;
  else if (r != 0)
    raiseErrorWithText(index->path(), r);
  pushWideInteger(rt, record);
}

}  // namespace

void registerIndexFunctions() {
  setBuiltinByName("NDX", fnNdx);
  setBuiltinByName("INDEXEXT", fnIndexExt);
  setBuiltinByName("INDEXKEY", fnIndexKey);
  setBuiltinByName("INDEXORD", fnIndexOrd);
  setBuiltinByName("SEEK", fnSeek);
  setBuiltinByName("BSEARCH", fnBsearch);
}

}  // namespace quorix
