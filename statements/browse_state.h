// What the parts of BROWSE share: the state of one BROWSE and the steps
// on its rows (browse_rows.cpp), its columns (browse_columns.cpp) and its
// cells (browse_cell_edit.cpp); browse_statement.cpp runs the loop.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/value_type.h"
#include "core/variable_record.h"
#include "statements/browse_grid.h"

namespace quorix {

struct ConsoleRecord;
struct Runtime;
struct WorkArea;

namespace browse {

// The codes of the scroll bars' actions.
enum ScrollCode { kLineBack = 0, kLineOn = 1, kPageBack = 2, kPageOn = 3, kThumb = 4 };

struct Browse {
  Browse(Runtime& runtime, WorkArea& area) : rt(runtime), w(area) {}
  Runtime& rt;
  WorkArea& w;
  std::vector<BrowseColumn> columns;
  int gridWidth = 0;
  bool noEdit = false;
  int column = 0;                                   // the current column
  int row = kBrowseFirstRecordRow;                  // the current grid row
  std::array<uint32_t, kBrowseRecordRows> shown{};  // 0: an empty row
  uint32_t scale = 1;
  int attr = 0xF0;
};

inline int slotOfRow(int row) { return (row - kBrowseFirstRecordRow) / 2; }
inline int rowOfSlot(int slot) { return kBrowseFirstRecordRow + 2 * slot; }
inline bool isMemoLike(const VariableRecord& f) {
  return f.type == kTypeMemo || f.type == kTypePicture;
}
// The grid window: the output window while BROWSE runs.
ConsoleRecord& grid();

// Rows (browse_rows.cpp).
std::string cellText(Browse& b, const BrowseColumn& c);
void writeCell(Browse& b, int row, const BrowseColumn& c, const std::string& text);
void fillFrom(Browse& b, uint32_t top);
void refill(Browse& b);
void refillAfterTopEdit(Browse& b);
int lastFilledRow(const Browse& b);
void recordDown(Browse& b);
void recordUp(Browse& b);
void verticalScroll(Browse& b, int code, int position);

// Columns (browse_columns.cpp).
bool fullyVisible(const Browse& b, int column);
int columnAt(const Browse& b, int at);
void chooseColumnAfterScroll(Browse& b, int step);
void horizontalScroll(Browse& b, int code, int position);
bool stepColumn(Browse& b, int step);

// Cells (browse_cell_edit.cpp).
struct CellOutcome {
  int key = 0;    // the key that ended the cell, 0 for an event
  int event = 0;  // the event kind otherwise
};
CellOutcome editCell(Browse& b, const BrowseColumn& c, bool editable, bool& changed,
                     std::string& edited);
bool storeCell(Browse& b, const BrowseColumn& c, const std::string& original,
               const std::string& edited);

}  // namespace browse
}  // namespace quorix
