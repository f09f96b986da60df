// The BROWSE grid's layout: column widths and headings, the title text and
// the scale of the vertical scroll bar.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/value_type.h"
#include "core/variable_record.h"
#include "statements/browse_grid.h"

namespace quorix {
namespace {

// The record is zeroed first, so members not set here are 0 and the short names used in these
// tests are terminated.
VariableRecord field(const char* name, int type, int width) {
  VariableRecord f{};
  std::strncpy(f.name, name, kNameMax);
  f.type = static_cast<uint8_t>(type);
  f.width = static_cast<uint16_t>(width);
  return f;
}

struct WidthCase {
  const char* name;
  int type;
  int width;
  // The WIDTH limit; 0 means none was given.
  int cap;
  int displayWidth;
  bool cut;
};

// The limit of 72 is the 82 visible columns less 10. A column counts as cut only when it shows
// less than its field holds, so a date widened from 8 to 10 is not.
TEST(BrowseGrid, ColumnWidths) {
  // The main window shows 82 columns: no column is wider than 72.
  const std::vector<WidthCase> cases = {
      {"a field's own width", kTypeCharacter, 12, 0, 12, false},
      {"WIDTH cuts a wider field", kTypeCharacter, 12, 5, 5, true},
      {"WIDTH above the field's width", kTypeCharacter, 12, 20, 12, false},
      {"a 300-wide field", kTypeCharacter, 300, 0, 72, true},
      {"a memo shows 10 wide", kTypeMemo, 10, 0, 10, false},
      {"a picture shows 10 wide", kTypePicture, 10, 0, 10, false},
      {"a date has room for its century", kTypeDate, 8, 0, 10, false},
      {"a width of 0 counts as 1", kTypeCharacter, 0, 0, 1, false},
  };
  for (const WidthCase& c : cases) {
    VariableRecord f = field("F", c.type, c.width);
    const auto columns = browseColumns({&f}, c.cap, 82, {});
    ASSERT_EQ(columns.size(), 1u) << c.name;
    EXPECT_EQ(columns[0].displayWidth, c.displayWidth) << c.name;
    // A cell is two columns wider than the text it shows.
    EXPECT_EQ(columns[0].cellWidth, c.displayWidth + 2) << c.name;
    EXPECT_EQ(columns[0].cut, c.cut) << c.name;
  }
}

TEST(BrowseGrid, ColumnsFollowEachOtherWithinTheGridWidth) {
  std::vector<VariableRecord> fields;
  for (int i = 0; i < 10; ++i) fields.push_back(field("F", kTypeCharacter, 60));
  std::vector<VariableRecord*> pointers;
  // Pointers are taken only after the vector is full, since adding a field could move the earlier
  // ones and leave the pointers dangling.
  for (VariableRecord& f : fields) pointers.push_back(&f);
  // A width of 60 takes 62 for the cell and 1 more before the next column, so three columns end at
  // 189. Only one heading is given; the others use the field name.
  const auto columns = browseColumns(pointers, 0, 82, {"First"});
  // 63 grid columns each: a fourth would make 252, past 250.
  ASSERT_EQ(columns.size(), 3u);
  EXPECT_EQ(columns[1].start, 63);
  EXPECT_EQ(browseGridWidth(columns), 189);
  EXPECT_EQ(columns[0].heading, "First");
  EXPECT_EQ(columns[1].heading, "F");
}

TEST(BrowseGrid, TitleAndHeadings) {
  std::string title;
  std::vector<std::string> headings;
  splitBrowseTitle("Customers;Name;City", title, headings);
  EXPECT_EQ(title, "Customers");
  EXPECT_EQ(headings, (std::vector<std::string>{"Name", "City"}));
  // The headings of the previous call are still in the vector, so this also shows that each call
  // clears them.
  splitBrowseTitle("", title, headings);
  EXPECT_EQ(title, "BROWSE");
  EXPECT_TRUE(headings.empty());
  splitBrowseTitle("Only", title, headings);
  EXPECT_EQ(title, "Only");
  EXPECT_TRUE(headings.empty());
}

// The scale doubles until count / scale is at most 32000: 64001 / 2 is still above it, so the
// scale becomes 4. An empty table keeps the scale 1.
TEST(BrowseGrid, ScrollScale) {
  const std::vector<std::pair<uint32_t, uint32_t>> cases = {
      {0, 1}, {32000, 1}, {32001, 2}, {40000, 2}, {64000, 2}, {64001, 4}, {128001, 8},
  };
  for (const auto& [count, scale] : cases) EXPECT_EQ(browseScrollScale(count), scale) << count;
}

}  // namespace
}  // namespace quorix
