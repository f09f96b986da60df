// The arithmetic of the built-in charts, without a painter: the value axis
// (tick count, rounded maximum, minimum, zero line, label column) and the
// slots of a bar graph. Every division is guarded, so that degenerate
// data (no values, all equal, all zero) and areas too small for their
// rows still give a drawable layout.
#pragma once
#include <string>
#include <vector>

namespace quorix {

struct PlotRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int height() const { return bottom - top; }
  int width() const { return right - left; }
};

struct AxisScale {
  int ticks = 2;         // intervals
  double maximum = 1.0;  // always above minimum
  double minimum = 0.0;
  int zeroY = 0;
  int labelWidth = 0;  // pixels of the tick label column
};

// A tick label: "0", or the value with two decimals less trailing zeros
// (40, 12.5), however long the number.
std::string tickLabel(double value);
// The label of tick i of n: the maximum at 0, the minimum at n, between
// them maximum * (n - i) / n.
double tickValue(const AxisScale& scale, int i);

// Derives the scale from the values' range; raises `plot.bottom` so that
// every tick interval has the same pixel height. At least two intervals;
// an axis of min .. min + 1 when the range is empty.
AxisScale axisScale(PlotRect& plot, double smallest, double largest, int cellWidth, int cellHeight);

// Pixels a value reaches from the zero line (whole pixels).
int valueHeight(const PlotRect& plot, const AxisScale& scale, double value);

struct BarSlots {
  int gap = 0;
  int barWidth = 0;
  int firstLeft = 0;
};
BarSlots barSlots(const PlotRect& plot, int count);

// Texts at index i, blank past the end of a shorter array.
inline std::string textAt(const std::vector<std::string>& texts, size_t i) {
  return i < texts.size() ? texts[i] : std::string();
}

}  // namespace quorix
