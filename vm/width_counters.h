// The display width and decimals tracked for the current statement: the
// largest among the Numeric variables and fields its items pushed. The
// number display uses them; the dispatcher resets them at statement start.
#pragma once

namespace quorix {

struct WidthCounters {
  int width = 0;
  int decimals = 0;
};

extern WidthCounters gWidths;

// A Numeric variable of this width and these decimals was pushed. Inline:
// every push of a Numeric variable tells it.
inline void noteNumericWidth(int width, int decimals) {
  if (width > gWidths.width) gWidths.width = width;
  if (decimals > gWidths.decimals) gWidths.decimals = decimals;
}

}  // namespace quorix
