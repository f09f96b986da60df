/*
 * Lays out the grid in plain arithmetic with no shared state. The pieces that splitBrowseTitle
 * cuts from the text feed browseColumns, which matches them to the fields by position. Columns are
 * placed left to right, each start following from the widths before it, so browseGridWidth needs
 * just the last one.
 */
#include "statements/browse_grid.h"

#include <algorithm>

#include "core/value_type.h"
#include "core/variable_record.h"

namespace quorix {

std::vector<BrowseColumn> browseColumns(const std::vector<VariableRecord*>& fields, int widthCap,
                                        int mostVisible, const std::vector<std::string>& headings) {
  std::vector<BrowseColumn> columns;
  int start = 0;
  const int widest = std::max(1, mostVisible - 10);
  for (size_t i = 0; i < fields.size() && columns.size() < kBrowseMaxColumns; ++i) {
    VariableRecord* f = fields[i];
    BrowseColumn c;
    c.field = f;
    int width = f->width;
    // Memo and picture fields show a word, not their block number; a date
    // has room for its century.
    if (f->type == kTypeMemo || f->type == kTypePicture || f->type == kTypeDate)
      width = kBrowseWordWidth;
    if (widthCap > 0 && widthCap < width) {
      width = widthCap;
      c.cut = true;
    }
    if (width <= 0) width = 1;
    if (width > widest) {
      width = widest;
      c.cut = true;
    }
    c.displayWidth = width;
    c.cellWidth = width + 2;
    // The 3 extra positions are a blank on each side of the text and the separator line. The first
    // field that does not fit ends the list, so narrower fields after it are left out too.
    if (start + width + 3 > kBrowseMaxGridWidth) break;
    c.start = start;
    c.heading = i < headings.size() ? headings[i] : std::string(f->name);
    start += width + 3;
    columns.push_back(c);
  }
  return columns;
}

int browseGridWidth(const std::vector<BrowseColumn>& columns) {
  return columns.empty() ? 0 : columns.back().start + columns.back().displayWidth + 3;
}

void splitBrowseTitle(const std::string& text, std::string& title,
                      std::vector<std::string>& headings) {
  headings.clear();
  // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // is empty.
  std::string trimmed = text.substr(0, text.find_last_not_of(' ') + 1);
  if (trimmed.empty()) {
    title = "BROWSE";
    return;
  }
  size_t at = trimmed.find(';');
  title = trimmed.substr(0, at);
  while (at != std::string::npos) {
    const size_t next = trimmed.find(';', at + 1);
    // "T;A;;B" gives A, an empty heading and B; the empty piece still counts as a heading, so the
    // field name does not replace it.
    headings.push_back(trimmed.substr(at + 1, next == std::string::npos ? next : next - at - 1));
    at = next;
  }
}

uint32_t browseScrollScale(uint32_t recordCount) {
  uint32_t scale = 1;
  uint32_t count = recordCount;
  // 100000 records halve to 50000 and then 25000, which gives a scale of 4.
  while (count > kBrowseScrollUnits) {
    count = (count + 1) / 2;
    scale *= 2;
  }
  return scale;
}

}  // namespace quorix
