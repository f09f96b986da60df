// Drawing objects of a console record: ids, what a region clear removes
// (a shared edge counts; drawn lines never), hooks for controls and
// pictures, freeing from the last back, and the pixel rectangles made from
// cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/console_drawing.h"
#include "ui/console_record.h"

namespace quorix {
namespace {

// A control standing at a fixed pixel rectangle; it logs what happens to it.
class FakeControl : public DrawObjectHook {
 public:
  FakeControl(std::vector<std::string>& log, std::string name, int x1, int y1, int x2, int y2)
      : log_(log), name_(std::move(name)), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}
  void repaint(const ConsoleRecord&, const DrawObject&) override {
    log_.push_back("repaint " + name_);
  }
  bool bounds(const ConsoleRecord&, const DrawObject&, int& x1, int& y1, int& x2,
              int& y2) const override {
    x1 = x1_, y1 = y1_, x2 = x2_, y2 = y2_;
    return true;
  }
  void released(const DrawObject&) override { log_.push_back("released " + name_); }
  std::string describe(const DrawObject&) const override { return name_; }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  int x1_, y1_, x2_, y2_;
};

class DrawObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initConsoleRecord(record, kKindConsole, 25, 80, 8, 16, 0x07);
    setClientSize(record, 80 * 8 + 4, 25 * 16 + 4);
  }
  void boxAt(int r1, int c1, int r2, int c2) {
    setCursor(record, r1, c1);
    drawBox(record, request, r2, c2, 0, 0x07);
  }
  void control(const std::string& name, int x1, int y1, int x2, int y2) {
    DrawObject o;
    o.kind = kDrawFirstControl;
    o.hook = std::make_shared<FakeControl>(log, name, x1, y1, x2, y2);
    addObject(record, o);
  }
  std::vector<int> kinds() const {
    std::vector<int> out;
    for (const DrawObject& o : record.objects) out.push_back(o.kind);
    return out;
  }
  ConsoleRecord record;
  PixelRequest request;
  std::vector<std::string> log;
};

TEST_F(DrawObjectsTest, BoxesCoverTheirCellsAndTakeIdsInTurn) {
  boxAt(1, 2, 3, 5);
  ASSERT_EQ(record.objects.size(), 1u);
  const DrawObject& box = record.objects[0];
  EXPECT_EQ(box.id, 0);
  EXPECT_EQ(box.count, 1);  // 0 from the statement is the default of one frame
  EXPECT_EQ(box.x1, 2 * 8 + 4);
  EXPECT_EQ(box.y1, 1 * 16 + 4);
  EXPECT_EQ(box.x2, 6 * 8 + 4);
  EXPECT_EQ(box.y2, 4 * 16 + 4);
  boxAt(5, 5, 6, 6);
  EXPECT_EQ(record.objects[1].id, 1);
  // A pending pixel position is the first corner, and the second is pixels.
  request = PixelRequest{true, 100, 50};
  drawBox(record, request, 90, 200, 2, 0x07);
  EXPECT_EQ(record.objects[2].x1, 100);
  EXPECT_EQ(record.objects[2].y1, 50);
  EXPECT_EQ(record.objects[2].x2, 200);
  EXPECT_EQ(record.objects[2].y2, 90);
  EXPECT_FALSE(request.pending);
  EXPECT_EQ(drawRoundRect(record, 5, 5, 4, 9, true, 0x07), 1);  // upside down: nothing
  EXPECT_EQ(drawRoundRect(record, 5, 5, 7, 9, true, 0x07), 0);
  EXPECT_EQ(record.objects.back().count, (5 * 8) / 3);  // a third of the smaller side
}

TEST_F(DrawObjectsTest, ARegionClearRemovesWhatOverlapsIt) {
  // The region of cells (0, 0) to (3, 10) is pixels 4..91 by 4..67.
  boxAt(1, 1, 3, 10);     // inside: removed
  boxAt(10, 10, 12, 20);  // below: kept
  request = PixelRequest{true, 91, 60};
  drawBox(record, request, 100, 120, 1, 0x07);  // shares the region's right edge: removed
  request = PixelRequest{true, 92, 60};
  drawBox(record, request, 100, 120, 1, 0x07);     // one pixel further: kept
  drawPixelLine(record, 2, 2, 3, 3, false, 0x07);  // drawn lines are never removed
  setCursor(record, 2, 0);
  drawFontText(record, request, "abc", 3, 1, 0x07);  // text inside: removed
  setCursor(record, 2, 1);
  drawCellLine(record, 2, 9, 1, 0x07);  // a cell line over the cleared cells: removed
  control("inside", 10, 10, 30, 30);
  control("outside", 100, 300, 140, 320);
  removeObjectsInRegion(record, 0, 0, 3, 10);
  EXPECT_EQ(kinds(), (std::vector<int>{kDrawBox, kDrawBox, kDrawPixelLine, kDrawFirstControl}));
  EXPECT_EQ(record.objects[0].y1, 10 * 16 + 4);
  EXPECT_EQ(record.objects[1].x1, 92);
  EXPECT_EQ(log, (std::vector<std::string>{"released inside"}));
}

TEST_F(DrawObjectsTest, ClearingFreesEveryObjectFromTheLastBack) {
  control("first", 0, 0, 1, 1);
  boxAt(1, 1, 2, 2);
  control("second", 0, 0, 1, 1);
  clearConsole(record, 0x07);
  EXPECT_TRUE(record.objects.empty());
  EXPECT_EQ(log, (std::vector<std::string>{"released second", "released first"}));
  // The object counter starts again.
  boxAt(1, 1, 2, 2);
  EXPECT_EQ(record.objects[0].id, 0);
}

TEST_F(DrawObjectsTest, DrawnLinesGoBetweenCellCentresOrFromTheLastPoint) {
  drawPixelLine(record, 2, 3, 4, 5, false, 0x07);
  const DrawObject& a = record.objects[0];
  EXPECT_EQ(a.x1, 3 * 8 + 4 + 4);
  EXPECT_EQ(a.y1, 2 * 16 + 4 + 8);
  EXPECT_EQ(a.x2, 5 * 8 + 4 + 4);
  EXPECT_EQ(a.y2, 4 * 16 + 4 + 8);
  drawPixelLine(record, 100, 200, -1, -1, true, 0x07);  // from where the last ended
  const DrawObject& b = record.objects[1];
  EXPECT_EQ(b.x1, 5 * 8 + 4 + 4);
  EXPECT_EQ(b.y1, 4 * 16 + 4 + 8);
  EXPECT_EQ(b.x2, 200);
  EXPECT_EQ(b.y2, 100);
}

}  // namespace
}  // namespace quorix
