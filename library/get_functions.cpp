// The functions of the pending GETs and of READ: GETVAR, READVAR, GETNO,
// READINS, READEXIT and UPDATED (READKEY is with the key functions).
#include "db/database.h"
#include "db/work_area.h"
#include "library/builtin_functions.h"
#include "ui/read_state.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/get_list.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

// GETVAR(n): the variable of GET n, empty when there is none.
void fnGetvar(Runtime& rt, int) {
  const int n = popCountArgument(rt);
  const GetList& list = rt.gets;
  if (n < 1 || n > static_cast<int>(list.entries.size())) {
    pushTextCopy(rt, "");
    return;
  }
  pushTextCopy(rt, list.entries[static_cast<size_t>(n - 1)].name.c_str());
}

// READVAR(): the variable of the GET being edited.
void fnReadvar(Runtime& rt, int) {
  const GetList& list = rt.gets;
  if (list.current < 1 || list.current > static_cast<int>(list.entries.size())) {
    pushTextCopy(rt, "");
    return;
  }
  pushTextCopy(rt, list.entries[static_cast<size_t>(list.current - 1)].name.c_str());
}

// GETNO([n]): the current GET; with n, the GET that READ goes to next
// (0 stays on the current one; a number outside the GETs ends the READ).
void fnGetno(Runtime& rt, int count) {
  GetList& list = rt.gets;
  const int current = list.current;
  if (count > 0) {
    const int n = popCountArgument(rt);
    if (n == 0)
      list.jump = 0;
    else if (n < 1 || n > static_cast<int>(list.entries.size()))
      list.jump = kGetJumpEnd;
    else
      list.jump = n - current;
  }
  pushWideInteger(rt, current);
}

// USERSTAT([n]): the jump register, a count of GETs on from the current
// one (254 ends the READ, 255 is no jump); with n, sets it.
constexpr int kUserstatNoJump = 255;

void fnUserstat(Runtime& rt, int count) {
  GetList& list = rt.gets;
  const int before = list.jump == kGetJumpNone ? kUserstatNoJump : list.jump;
  if (count > 0) {
    const int n = popCountArgument(rt);
    list.jump = n >= 0 && n <= kGetJumpEnd ? n : kGetJumpNone;
  }
  pushWideInteger(rt, before);
}

void fnReadins(Runtime& rt, int count) {
  ReadState& state = readState();
  const bool before = state.insertMode;
  if (count > 0) state.insertMode = popLogicalArgument(rt);
  pushLogical(rt.stack, before);
}

void fnReadexit(Runtime& rt, int count) {
  GetList& list = rt.gets;
  const bool before = list.exitOnArrow;
  if (count > 0) list.exitOnArrow = popLogicalArgument(rt);
  pushLogical(rt.stack, before);
}

// UPDATED(): the last READ changed a field; UPDATED(n): the current record
// of area n (from 1) was changed.
void fnUpdated(Runtime& rt, int count) {
  if (count < 1) {
    pushLogical(rt.stack, readState().updated);
    return;
  }
  const int n = popCountArgument(rt);
  const WorkArea* area = n >= 1 && n <= kTargetArea ? workArea(rt.database, n - 1) : nullptr;
  pushLogical(rt.stack, area && (area->changeFlags & kRecordChanged) != 0);
}

}  // namespace

void registerGetFunctions() {
  setBuiltinByName("GETVAR", fnGetvar);
  setBuiltinByName("READVAR", fnReadvar);
  setBuiltinByName("GETNO", fnGetno);
  setBuiltinByName("USERSTAT", fnUserstat);
  setBuiltinByName("READINS", fnReadins);
  setBuiltinByName("READEXIT", fnReadexit);
  setBuiltinByName("UPDATED", fnUpdated);
}

}  // namespace quorix
