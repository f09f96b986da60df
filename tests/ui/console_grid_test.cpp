// The console cell grid: runs, control characters, clipping at the right
// edge, scrolling on the last visible row, clearing, and repaint runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/console_record.h"
#include "ui/console_repaint.h"
#include "ui/console_view.h"

namespace quorix {
namespace {

// Records what the grid told its view.
class RecordingView : public ConsoleView {
 public:
  std::vector<std::string> events;
  // The text comes as a pointer with a length, so the string is built from exactly that many
  // characters.
  void textWritten(const ConsoleRecord&, int row, int col, const char* text, int length,
                   uint8_t attr) override {
    events.push_back("text " + std::to_string(row) + "," + std::to_string(col) + " " +
                     std::string(text, length) + " " + std::to_string(attr));
  }
  void lineFeed(const ConsoleRecord&) override { events.push_back("lf"); }
  void carriageReturn(const ConsoleRecord&) override { events.push_back("cr"); }
  void scrolledUp(const ConsoleRecord&) override { events.push_back("scroll"); }
  void cleared(const ConsoleRecord&, uint8_t attr) override {
    events.push_back("clear " + std::to_string(attr));
  }
  void cellsCleared(const ConsoleRecord&, int row, int c1, int end, uint8_t) override {
    events.push_back("cells " + std::to_string(row) + " " + std::to_string(c1) + ".." +
                     std::to_string(end));
  }
  // Cursor moves are left out of the log, so the tests can expect text, line feeds and scrolls at
  // fixed places in it.
  void cursorMoved(const ConsoleRecord&) override {}
  void beep() override { events.push_back("beep"); }
};

// A 10-row grid of 20 columns with 5 visible rows and 16 visible columns.
class ConsoleGridTest : public ::testing::Test {
 protected:
  // Brings record, view and output back to a known state. The client size is the margin of 4 plus
  // 16 columns and 5 rows, smaller than the grid, so that tests can tell the visible edge from the
  // grid edge.
  void SetUp() override {
    initConsoleRecord(record, kKindConsole, 10, 20, 8, 16, 0x07);
    setClientSize(record, 16 * 8 + 4, 5 * 16 + 4);
    record.view = &view;
    view.events.clear();
    out = ConsoleOutput{0x1E, true};
  }
  // Shows the whole grid row, past the visible columns too. A cell never written or cleared holds
  // 0 and appears as a dot, which sets it apart from a written space.
  std::string rowText(int row) const {
    std::string text;
    for (int col = 0; col < record.cols; ++col) {
      // A cell is two bytes, the character and then its attribute.
      uint8_t ch = record.cell(row, col)[0];
      text += ch ? static_cast<char>(ch) : '.';
    }
    return text;
  }
  void write(const std::string& text) {
    writeText(record, out, text.data(), static_cast<int>(text.size()));
  }

  ConsoleRecord record;
  ConsoleOutput out{0x1E, true};
  RecordingView view;
};

TEST_F(ConsoleGridTest, ClientSizeGivesVisibleCells) {
  EXPECT_EQ(record.visibleRows, 5);
  EXPECT_EQ(record.visibleCols, 16);
  // The size less the margin would be negative; the counts stop at 0.
  setClientSize(record, 3, 3);  // smaller than the margin
  EXPECT_EQ(record.visibleRows, 0);
  EXPECT_EQ(record.visibleCols, 0);
}

TEST_F(ConsoleGridTest, RunStoresCharacterAndAttributeAndMovesCursor) {
  setCursor(record, 2, 3);
  write("abc");
  EXPECT_EQ(rowText(2), "...abc..............");
  EXPECT_EQ(record.cell(2, 4)[1], 0x1E);
  EXPECT_EQ(record.cursorRow, 2);
  EXPECT_EQ(record.cursorCol, 6);
}

// Writing stops at the grid edge of 20 columns, not at the visible edge of 16. From column 16 four
// characters fit, and the cursor ends at 20, one past the last cell.
TEST_F(ConsoleGridTest, TextBeyondTheRightEdgeIsDroppedNotWrapped) {
  setCursor(record, 1, record.cols - 4);
  write("0123456789");
  EXPECT_EQ(rowText(1), "................0123");
  EXPECT_EQ(rowText(2), "....................");
  EXPECT_EQ(record.cursorCol, record.cols);
  write("xy");  // the cursor sits past the edge: nothing more is stored
  EXPECT_EQ(rowText(1), "................0123");
  EXPECT_EQ(rowText(2), "....................");
  EXPECT_EQ(record.cursorCol, record.cols);
}

// A line feed also returns to column 0, so "ab\ncd" and "ab\r\ncd" give the same grid. A lone
// carriage return keeps the row, and "c" then replaces "a".
TEST_F(ConsoleGridTest, ControlCharacters) {
  struct Case {
    const char* text;
    int row, col;      // cursor afterwards
    const char* row0;  // grid row 0 afterwards
    const char* row1;
    int beeps;
  };
  const Case cases[] = {
      {"ab\rc", 0, 1, "cb..................", "....................", 0},
      {"ab\ncd", 1, 2, "ab..................", "cd..................", 0},
      {"ab\r\ncd", 1, 2, "ab..................", "cd..................", 0},
      {"a\ab\a", 0, 2, "ab..................", "....................", 2},
      {"\n\n", 2, 0, "....................", "....................", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The fixture is set up once for the whole test, so each case resets the grid itself;
    // otherwise text and beeps of the previous case would be counted.
    SetUp();
    write(c.text);
    EXPECT_EQ(record.cursorRow, c.row);
    EXPECT_EQ(record.cursorCol, c.col);
    EXPECT_EQ(rowText(0), c.row0);
    EXPECT_EQ(rowText(1), c.row1);
    int beeps = 0;
    for (const std::string& e : view.events) beeps += e == "beep";
    EXPECT_EQ(beeps, c.beeps);
  }
}

TEST_F(ConsoleGridTest, LineFeedOnLastVisibleRowScrollsOnlyTheVisibleRows) {
  for (int row = 0; row < 5; ++row) {
    setCursor(record, row, 0);
    write(std::string(1, static_cast<char>('A' + row)));
  }
  setCursor(record, 7, 0);  // below the visible area: not scrolled
  write("Z");
  // Row 4 is the last of the five visible rows, so the next line feed has to scroll: "A" is lost,
  // "B" to "E" move up, and row 4 is emptied for "new".
  setCursor(record, 4, 1);
  // Drops the events of the preparation, so that index 0 below is the line feed under test.
  view.events.clear();
  write("\nnew");
  EXPECT_EQ(rowText(0), "B...................");
  EXPECT_EQ(rowText(3), "E...................");
  EXPECT_EQ(rowText(4), "new.................");
  EXPECT_EQ(rowText(7), "Z...................");
  EXPECT_EQ(record.cursorRow, 4);
  EXPECT_EQ(record.cursorCol, 3);
  ASSERT_GE(view.events.size(), 2u);
  // The view hears of the line feed before the scroll it causes.
  EXPECT_EQ(view.events[0], "lf");
  EXPECT_EQ(view.events[1], "scroll");
}

// Storage has one row more than the grid, with index 10 here. Row 9 lies below the visible rows,
// so a line feed moves down without scrolling, and at the spare row it stays there.
TEST_F(ConsoleGridTest, LineFeedBelowTheVisibleRowsMovesDownToTheSpareRowAtMost) {
  setCursor(record, record.rows - 1, 0);
  write("\n");
  EXPECT_EQ(record.cursorRow, record.rows);
  write("\nx");  // the spare row is the last: no further row exists
  EXPECT_EQ(record.cursorRow, record.rows);
  EXPECT_EQ(record.cell(record.rows, 0)[0], 'x');
}

// With output off the text still moves the cursor, but nothing is stored and the view is told
// nothing. The line feed on row 4 would scroll otherwise; here it only returns to column 0.
TEST_F(ConsoleGridTest, OutputSwitchOffOnlyMovesTheCursor) {
  out.outputOn = false;
  setCursor(record, 4, 18);
  write("abcd\n");
  EXPECT_EQ(rowText(4), "....................");
  EXPECT_EQ(record.cursorRow, 4);  // no scroll either
  EXPECT_EQ(record.cursorCol, 0);
  write("xyz");
  EXPECT_EQ(record.cursorCol, 3);
  EXPECT_TRUE(view.events.empty());
}

TEST_F(ConsoleGridTest, CursorOutsideTheGridIsIgnored) {
  setCursor(record, 3, 4);
  // One bad coordinate rejects the whole move: {0, 20} does not even change the row. Column 20 can
  // be reached by writing up to the edge, but not by setting the cursor.
  const int bad[][2] = {{10, 0}, {0, -1}, {-1, 0}, {0, 20}};
  for (const auto& p : bad) {
    setCursor(record, p[0], p[1]);
    EXPECT_EQ(record.cursorRow, 3);
    EXPECT_EQ(record.cursorCol, 4);
  }
  setCursor(record, 9, 19);
  EXPECT_EQ(record.cursorRow, 9);
  EXPECT_EQ(record.cursorCol, 19);
}

TEST_F(ConsoleGridTest, ClearEmptiesTheGridTakesTheBackgroundAndHomes) {
  setCursor(record, 2, 2);
  write("text");
  clearConsole(record, 0x4F);
  EXPECT_EQ(record.background, 0x4F);
  EXPECT_EQ(record.cursorRow, 0);
  EXPECT_EQ(record.cursorCol, 0);
  // The loop includes the spare row below the grid, which has to be emptied too.
  for (int row = 0; row <= record.rows; ++row) EXPECT_EQ(rowText(row), "....................");
}

TEST_F(ConsoleGridTest, ClearCellsIsLimitedToTheVisibleColumns) {
  for (int row = 0; row < 2; ++row) {
    setCursor(record, row, 0);
    write("abcdefghijklmnopqrst");
  }
  // The end column is exclusive: 2 to 5 empties columns 2, 3 and 4.
  clearCells(record, 0, 2, 5, 0x07);
  EXPECT_EQ(rowText(0), "ab...fghijklmnopqrst");
  clearCells(record, 1, 10, 100, 0x07);  // end cut to visibleCols (16)
  EXPECT_EQ(rowText(1), "abcdefghij......qrst");
  view.events.clear();
  clearCells(record, 10, 0, 5, 0x07);  // not a grid row
  // The start is past the visible columns, so no cell is left to clear and the view gets no event.
  clearCells(record, 0, 20, 25, 0x07);
  EXPECT_TRUE(view.events.empty());
}

// Clearing starts at the cursor, keeps the five characters before it on row 2, and empties rows 3
// and 4 completely.
TEST_F(ConsoleGridTest, ClearToEndClearsTheRestOfTheVisibleScreen) {
  for (int row = 0; row < 6; ++row) {
    setCursor(record, row, 0);
    write("abcdefghijklmnop");
  }
  setCursor(record, 2, 5);
  clearToEnd(record, 0x07);
  EXPECT_EQ(rowText(1), "abcdefghijklmnop....");
  EXPECT_EQ(rowText(2), "abcde...............");
  EXPECT_EQ(rowText(4), "....................");
  EXPECT_EQ(rowText(5), "abcdefghijklmnop....");  // below the visible rows
}

// A run is a stretch of filled cells with one attribute. "ab" and "cd" touch but differ in
// attribute; "cd" and "ef" share one but have the empty column 4 between them. Of "wxyz" only
// columns 14 and 15 are visible, so its length is 2.
TEST_F(ConsoleGridTest, RepaintRunsSplitAtEmptyCellsAndAttributeChanges) {
  auto put = [&](int row, int col, const char* text, uint8_t attr) {
    setCursor(record, row, col);
    out.attr = attr;
    write(text);
  };
  put(0, 0, "ab", 0x07);
  put(0, 2, "cd", 0x70);
  put(0, 5, "ef", 0x70);
  put(1, 14, "wxyz", 0x07);   // runs past the visible columns
  put(6, 0, "hidden", 0x07);  // below the visible rows
  std::vector<CellRun> runs = visibleRuns(record);
  ASSERT_EQ(runs.size(), 4u);
  const int expected[][4] = {{0, 0, 2, 0x07}, {0, 2, 2, 0x70}, {0, 5, 2, 0x70}, {1, 14, 2, 0x07}};
  for (size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].row, expected[i][0]);
    EXPECT_EQ(runs[i].index, expected[i][1]);
    EXPECT_EQ(runs[i].length, expected[i][2]);
    EXPECT_EQ(runs[i].attr, expected[i][3]);
  }
  record.firstCol = 3;  // scrolled sideways: the scan starts at column 3
  runs = visibleRuns(record);
  ASSERT_FALSE(runs.empty());
  // The index counts from the first column shown, so 0 now means grid column 3.
  EXPECT_EQ(runs[0].index, 0);  // "d" of "cd"
  EXPECT_EQ(runs[0].length, 1);
}

// Width and height differ so that a mix-up of the two would show. Column 3 is at 4 + 3 * 9 = 31
// and row 2 at 4 + 2 * 17 = 38; scrolled by two columns, column 3 moves to 4 + 1 * 9 = 13.
TEST(ConsoleCellPosition, MarginAndHorizontalOffset) {
  ConsoleRecord record;
  initConsoleRecord(record, kKindConsole, 5, 40, 9, 17, 0);
  EXPECT_EQ(cellX(record, 0), 4);
  EXPECT_EQ(cellX(record, 3), 31);
  EXPECT_EQ(cellY(record, 2), 38);
  record.firstCol = 2;
  EXPECT_EQ(cellX(record, 3), 13);
}

}  // namespace
}  // namespace quorix
