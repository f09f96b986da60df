// Charts drawn into the main console window on the offscreen display:
// the slices of a pie in the series colours, the hatches of a monochrome
// display, and a chart that stays a drawing object for every repaint.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdlib>

#include "offscreen_window_test.h"
#include "platform/surface_image.h"
#include "ui/chart_painting.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/frontend.h"
#include "ui/named_windows.h"
#include "ui/window_console_view.h"

namespace quorix {
namespace {

class ChartObjectsTest : public OffscreenWindowTest {
 protected:
  void TearDown() override { setColorDisplay(true); }
  static QImage surface() { return platform::windowSurfaceImage(windowOfConsole(mainConsole())); }
  static QRgb colour(int index) { return QColor::fromRgb(colorToRgb(index & 7, index >= 8)).rgb(); }
};

// 1, 1 and 2: a quarter, a quarter and a half, counter-clockwise from
// three o'clock, in colours 1, 2 and 3. The square is 300 pixels, the
// radius a third of it.
TEST_F(ChartObjectsTest, PieSlicesAreTheirShareInTheSeriesColours) {
  ChartData data;
  data.kind = ChartKind::Pie;
  data.series = {{1, 1, 2}};
  drawChartInWindow(mainConsole(), data, PlotRect{5, 10, 305, 310});
  const int cx = 5 + 150, cy = 10 + 150;
  const struct {
    int dx, dy, colour;
  } points[] = {{50, -30, 1}, {-50, -30, 2}, {-30, 50, 3}, {30, 50, 3}};
  QImage image = surface();
  for (const auto& p : points)
    EXPECT_EQ(image.pixel(cx + p.dx, cy + p.dy), colour(p.colour)) << p.dx << "," << p.dy;
  // Outside the radius of 100: the window's background.
  EXPECT_EQ(image.pixel(cx + 120, cy), QColor(Qt::white).rgb());
  // A repaint draws the kept chart again.
  repaintConsole(mainConsole());
  EXPECT_EQ(surface().pixel(cx + 50, cy - 30), colour(1));
}

TEST_F(ChartObjectsTest, AMonochromeDisplayHatchesTheBarsInBlack) {
  setColorDisplay(false);
  ChartData data;
  data.series = {{10, 20, 40}};
  drawChartInWindow(mainConsole(), data, PlotRect{5, 10, 600, 410});
  QImage image = surface();
  // The tallest bar's middle: black hatch lines on white, nothing else.
  int black = 0, white = 0, other = 0;
  for (int x = 470; x < 530; ++x)
    for (int y = 200; y < 260; ++y) {
      const QRgb p = image.pixel(x, y) & 0xFFFFFF;
      (p == 0 ? black : p == 0xFFFFFF ? white : other)++;
    }
  EXPECT_GT(black, 0);
  EXPECT_GT(white, 0);
  EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace quorix
