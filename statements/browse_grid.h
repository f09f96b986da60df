// The layout of the BROWSE grid: its columns, its rows and the scale of its
// vertical scroll bar. Plain arithmetic, so that tests need no window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorix {

struct VariableRecord;

// The grid window's rows: headings on row 0, records on the even rows 2
// to 10, separator lines on the odd rows.
constexpr int kBrowseGridRows = 11;
constexpr int kBrowseFirstRecordRow = 2;
constexpr int kBrowseLastRecordRow = 10;
constexpr int kBrowseRecordRows = kBrowseGridRows / 2;
constexpr int kBrowseMaxColumns = 129;
// Columns are added while the grid stays this wide.
constexpr int kBrowseMaxGridWidth = 250;
// The vertical scroll bar's range stays within this many units.
constexpr uint32_t kBrowseScrollUnits = 32000;
// The width of Memo, Picture and Date columns.
constexpr int kBrowseWordWidth = 10;

struct BrowseColumn {
  VariableRecord* field = nullptr;
  int start = 0;         // first grid column
  int cellWidth = 0;     // display width + 2
  int displayWidth = 0;  // characters shown
  bool cut = false;      // shown narrower than the field
  std::string heading;
};

// One column per field, in order, while the grid stays at most 250 wide.
// `widthCap` of 0 or less: no cap; `mostVisible` is the main window's
// visible columns. Headings: the pieces of `headings` in order, the field
// names for the rest.
std::vector<BrowseColumn> browseColumns(const std::vector<VariableRecord*>& fields, int widthCap,
                                        int mostVisible, const std::vector<std::string>& headings);
// Grid columns the columns take in all.
int browseGridWidth(const std::vector<BrowseColumn>& columns);

// The title and the headings of BROWSE's text: "title;heading;heading".
// An empty text gives the title "BROWSE" and no headings.
void splitBrowseTitle(const std::string& text, std::string& title,
                      std::vector<std::string>& headings);

// The power of two the record count is divided by for the scroll bar:
// 1 up to 32000 records, else 2^k with k the smallest that brings the
// count (an odd one rounded up to even) to 32000 or less.
uint32_t browseScrollScale(uint32_t recordCount);

}  // namespace quorix
