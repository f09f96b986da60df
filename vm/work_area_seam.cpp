/*
 * Builds a seam whose answers hold while no table is open: look-ups find nothing, nothing blocks a
 * sub-program, and both stores report an error instead of dropping the value silently.
 */
#include "vm/work_area_seam.h"

namespace quorix {

namespace {

constexpr int kErrorNoTable = 11;

int noArea(Runtime&, const char*) { return -1; }
int noIndex(Runtime&, int, const int16_t*) { return kErrorNoTable; }
bool nothingBlocks(Runtime&, int) { return false; }
VariableRecord* noField(Runtime&, int, const char*) { return nullptr; }
void nothingToRefresh(Runtime&, VariableRecord*) {}
int noFieldStore(Runtime&, VariableRecord*, const StackEntry&) { return kErrorNoTable; }
// Unlike the stores, closing succeeds with 0, since there is nothing left to close.
int noTableToClose(Runtime&, int) { return 0; }

}  // namespace

WorkAreaSeam noWorkAreas() {
  WorkAreaSeam seam;
  seam.findAreaByAlias = noArea;
  seam.storeIndexExpression = noIndex;
  seam.blocksSubProgram = nothingBlocks;
  seam.findField = noField;
  seam.refreshField = nothingToRefresh;
  seam.storeField = noFieldStore;
  seam.closeTable = noTableToClose;
  return seam;
}

}  // namespace quorix
