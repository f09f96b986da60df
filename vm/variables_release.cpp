// Scoping by release: RETURN, RELEASE ALL and CLEAR MEMORY release the
// records above a mark, newest first.
#include <cstring>

#include "vm/runtime.h"
#include "vm/variables.h"
#include "vm/variables_table.h"

namespace quorix {

int variableMark(const Runtime& rt) { return rt.variables.count; }

void releaseFromMark(Runtime& rt, int mark, ReleaseSelection selection, const char* skeleton,
                     bool includePublic) {
  VariableTable& t = rt.variables;
  if (mark < 0) mark = 0;
  // Nothing above the mark (an earlier RELEASE ALL may have gone below it).
  if (mark >= t.count) return;
  int highestKept = -1;
  for (int i = t.count - 1; i >= mark; --i) {
    VariableRecord* r = &t.records[static_cast<size_t>(i)];
    if (!r->name[0]) continue;
    bool selected = selection == ReleaseSelection::kAll ||
                    (selection == ReleaseSelection::kLike) == matchSkeleton(skeleton, r->name);
    if (!selected) {
      if (highestKept < 0) highestKept = i;
      continue;
    }
    if ((r->flags & kFlagPublic) && !includePublic) {
      dropSlotBinding(rt, r);
      if (highestKept < 0) highestKept = i;
      continue;
    }
    passBindingToOlder(rt, r);
    releaseRecord(t, r);
  }
  t.count = highestKept >= 0 ? highestKept + 1 : mark;
  trimReleasedTop(t);
  // Everything went: no slot may keep a binding, whatever bound it.
  if (mark == 0 && includePublic && selection == ReleaseSelection::kAll) dropReleasedBindings(rt);
}

void releaseVariablesAbove(Runtime& rt, int mark) {
  releaseFromMark(rt, mark, ReleaseSelection::kAll, nullptr, false);
}

void releaseAllVariables(Runtime& rt) {
  releaseFromMark(rt, 0, ReleaseSelection::kAll, nullptr, true);
}

}  // namespace quorix
