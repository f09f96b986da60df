// The arithmetic of the built-in charts: tick counts by plot height, the
// rounded axis maximum, tick label texts, the bar slots of the documented
// layouts, and the degenerate inputs that would otherwise divide by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ui/chart_scale.h"

namespace quorix {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

PlotRect plotOf(int height, int width = 400) { return PlotRect{0, 0, width, height}; }

TEST(ChartScale, TickCountFollowsThePlotHeight) {
  const struct {
    int height;
    int ticks;
  } cases[] = {
      {15 * kCellHeight, 5},
      {25 * kCellHeight, 10},
      {10 * kCellHeight, 5},
      {9 * kCellHeight, 8},  // 144 / 16 = 9, made even
      {3 * kCellHeight, 2},  // 48 / 16 = 3 -> 2
      {20, 2},               // 20 / 16 = 1: still two intervals
      {1, 2},
      {0, 2},
      {-30, 2},  // no room at all
  };
  for (const auto& c : cases) {
    PlotRect plot = plotOf(c.height);
    const AxisScale scale = axisScale(plot, 0, 10, kCellWidth, kCellHeight);
    EXPECT_EQ(scale.ticks, c.ticks) << "height " << c.height;
    EXPECT_GT(scale.maximum, scale.minimum) << "height " << c.height;
  }
}

TEST(ChartScale, EveryIntervalHasTheSameHeight) {
  PlotRect plot = plotOf(15 * kCellHeight + 3);  // 243: 5 steps of 48, 3 left over
  axisScale(plot, 0, 10, kCellWidth, kCellHeight);
  EXPECT_EQ(plot.bottom, 240);
}

TEST(ChartScale, MaximumIsRoundedUpToARoundNumber) {
  const struct {
    double largest;
    double maximum;
  } cases[] = {{37, 40}, {40, 50}, {7, 8}, {100, 100}, {12.5, 20}, {0.2, 1}, {1, 1}};
  for (const auto& c : cases) {
    PlotRect plot = plotOf(400);
    EXPECT_EQ(axisScale(plot, 0, c.largest, kCellWidth, kCellHeight).maximum, c.maximum)
        << "largest " << c.largest;
  }
}

TEST(ChartScale, AnEmptyRangeBecomesMinimumToMinimumPlusOne) {
  const struct {
    double smallest, largest, minimum, maximum;
  } cases[] = {{0, 0, 0, 1}, {-3, -3, -3, 10}, {-2.5, 5, -2, 6}};
  for (const auto& c : cases) {
    PlotRect plot = plotOf(400);
    const AxisScale s = axisScale(plot, c.smallest, c.largest, kCellWidth, kCellHeight);
    EXPECT_EQ(s.minimum, c.minimum) << c.smallest << ".." << c.largest;
    EXPECT_EQ(s.maximum, c.maximum) << c.smallest << ".." << c.largest;
    EXPECT_GE(s.zeroY, plot.top);
    EXPECT_LE(s.zeroY, plot.bottom);
  }
}

TEST(ChartScale, TickLabelsDropTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"}, {40, "40"}, {12.5, "12.5"}, {0.25, "0.25"}, {-7, "-7"}, {1.004, "1"}};
  for (const auto& c : cases) EXPECT_EQ(tickLabel(c.value), c.text);
  // Far past the 18 places of the format: written whole, not cut.
  const std::string huge = tickLabel(std::pow(10.0, 300));
  EXPECT_EQ(huge.size(), 301u);
  EXPECT_EQ(huge.substr(0, 2), "10");
}

TEST(ChartScale, BarSlotsOfTheLayouts) {
  const struct {
    int width, count, gap, barWidth, firstOffset;
  } cases[] = {
      {404, 10, 9, 30, 9},  // slot 40, gap 10 shrinks to 9
      {10, 2, 0, 3, 0},     // slot 3: no gaps, centred
      {4, 3, 0, 0, 0},      // no room
      {400, 0, 0, 0, 0},    // no bars
  };
  for (const auto& c : cases) {
    const BarSlots s = barSlots(PlotRect{100, 0, 100 + c.width, 300}, c.count);
    EXPECT_EQ(s.gap, c.gap) << c.width << " / " << c.count;
    EXPECT_EQ(s.barWidth, c.barWidth) << c.width << " / " << c.count;
    EXPECT_EQ(s.firstLeft - 100, c.firstOffset) << c.width << " / " << c.count;
  }
}

TEST(ChartScale, ValueHeightsAreShareOfThePlot) {
  PlotRect plot{0, 10, 400, 410};
  const AxisScale scale = axisScale(plot, 10, 40, kCellWidth, kCellHeight);
  EXPECT_EQ(scale.maximum, 50);
  EXPECT_EQ(valueHeight(plot, scale, 10), 80);
  EXPECT_EQ(valueHeight(plot, scale, 20), 160);
  EXPECT_EQ(valueHeight(plot, scale, 40), 320);
  EXPECT_EQ(valueHeight(plot, scale, std::pow(10.0, 300)), 1000000);
}

}  // namespace
}  // namespace quorix
