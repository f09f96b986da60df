/*
 * Turns a chart's value range and pixel area into layout numbers; nothing here draws. axisScale
 * goes first, because it may raise the plot's bottom edge, and valueHeight needs both the adjusted
 * plot and the finished scale. Label text feeds back into the layout: its length gives the digit
 * count for rounding and the width of the label column.
 */
#include "ui/chart_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quorix {

std::string tickLabel(double value) {
  if (value == 0) return "0";
  // Sized by the first call: a huge value has more digits than any fixed
  // buffer would hold.
  const int length = std::snprintf(nullptr, 0, "%18.2f", value);
  std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%18.2f", value);
  text.resize(static_cast<size_t>(length > 0 ? length : 0));
  const size_t point = text.find('.');
  if (point != std::string::npos) {
    // Zeros are cut only behind the point, so 40.00 becomes 40 and not 4.
    size_t end = text.size();
    while (end > point + 1 && text[end - 1] == '0') --end;
    if (end == point + 1) end = point;
    text.resize(end);
  }
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

double tickValue(const AxisScale& scale, int i) {
  if (i == 0) return scale.maximum;
  if (i == scale.ticks) return scale.minimum;
  return scale.maximum * (scale.ticks - i) / scale.ticks;
}

namespace {

// Takes 37.2 up to 38, lets q fall from 100 to 30 in steps of 10 and returns 40. A whole multiple
// still gains a step (40 gives 50), but a power of ten such as 100 stays.
double roundedMaximum(double largest) {
  double whole = std::trunc(largest);
  if (whole != largest) whole += 1;
  // Past what a double counts exactly, the value is its own round number.
  if (!std::isfinite(whole) || std::fabs(whole) > 1e15) return whole;
  const int digits = static_cast<int>(tickLabel(whole).size());
  const double power = std::pow(10.0, std::max(digits - 1, 0));
  if (power >= whole) return digits > 1 ? power : whole;
  double q = 10 * power;
  while (q > whole) q -= power;
  return q + power;
}

}  // namespace

AxisScale axisScale(PlotRect& plot, double smallest, double largest, int cellWidth,
                    int cellHeight) {
  AxisScale scale;
  const int h = std::max(plot.height(), 0);
  const int cw = std::max(cellWidth, 1), ch = std::max(cellHeight, 1);
  if (h >= 20 * ch) {
    scale.ticks = 10;
  } else if (h >= 10 * ch) {
    scale.ticks = 5;
  } else {
    int n = h / (2 * cw);
    if (n % 2) --n;
    scale.ticks = std::max(n, 2);
  }
  // With 10 intervals, 203 pixels give a step of 20 and the bottom rises by 3. This must precede
  // zeroY, which is measured from the new bottom.
  const int step = std::max(h / scale.ticks, 1);
  if (h >= step) plot.bottom -= h % step;
  scale.maximum = roundedMaximum(largest);
  scale.minimum = smallest > 0 ? 0 : std::trunc(smallest);
  // All-zero data would leave an empty range, and valueHeight divides by it.
  if (!(scale.maximum > scale.minimum)) scale.maximum = scale.minimum + 1;
  scale.zeroY = plot.bottom;
  if (scale.minimum < 0)
    scale.zeroY = plot.bottom - static_cast<int>(plot.height() * std::fabs(scale.minimum) /
                                                 (scale.maximum - scale.minimum));
  size_t longest = 0;
  for (int i = 0; i <= scale.ticks; ++i)
    longest = std::max(longest, tickLabel(tickValue(scale, i)).size());
  scale.labelWidth = static_cast<int>(longest) * cw + 2;
  return scale;
}

int valueHeight(const PlotRect& plot, const AxisScale& scale, double value) {
  const double pixels = plot.height() * std::fabs(value) / (scale.maximum - scale.minimum);
  // Values past the axis (a minimum cut to its integer part) stay on the
  // screen's scale instead of overflowing the pixel type.
  return static_cast<int>(std::min(pixels, 1e6));
}

BarSlots barSlots(const PlotRect& plot, int count) {
  BarSlots layout;
  layout.firstLeft = plot.left;
  const int w = std::max(plot.width() - 4, 0);
  if (count <= 0) return layout;
  const int slot = w / count;
  if (slot <= 3) {
    layout.barWidth = slot;
  } else {
    // With 10 bars in 400 pixels a slot is 40: gap 10 and bar 30 need 410 with the extra outer
    // gap, so the gap shrinks to 9 and 399 fit.
    layout.gap = slot / 4;
    layout.barWidth = slot - layout.gap;
    while (layout.gap > 0 && (count + 1) * layout.gap + count * layout.barWidth > w) --layout.gap;
  }
  layout.firstLeft =
      plot.left + layout.gap + (w - (count + 1) * layout.gap - count * layout.barWidth) / 2;
  return layout;
}

}  // namespace quorix
