// Scoping by release: RETURN, RELEASE ALL and CLEAR MEMORY release the
// records above a mark, newest first.
#include <cstring>

#include "vm/variables.h"
#include "vm/variables_table.h"

namespace quorix {

int variableMark() { return variableTable().count; }

void releaseFromMark(int mark, ReleaseSelection selection, const char* skeleton,
                     bool includePublic) {
  VariableTable& t = variableTable();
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
      dropSlotBinding(r);
      if (highestKept < 0) highestKept = i;
      continue;
    }
    dropSlotBinding(r);
    releaseRecord(r);
  }
  t.count = highestKept >= 0 ? highestKept + 1 : mark;
  trimReleasedTop();
  // Everything went: no slot may keep a binding, whatever bound it.
  if (mark == 0 && includePublic && selection == ReleaseSelection::kAll) dropReleasedBindings();
}

void releaseVariablesAbove(int mark) {
  releaseFromMark(mark, ReleaseSelection::kAll, nullptr, false);
}

void releaseAllVariables() { releaseFromMark(0, ReleaseSelection::kAll, nullptr, true); }

}  // namespace quorix
