// The display width and decimals tracked for the current statement: the
// largest among the Numeric variables and fields its items pushed. The
// number display uses them; the dispatcher resets them at statement start.
#pragma once

namespace quorix {

struct WidthCounters {
  int width = 0;
  int decimals = 0;
};

// A Numeric variable of this width and these decimals was pushed. Inline:
// every push of a Numeric variable tells it.
inline void noteNumericWidth(WidthCounters& widths, int width, int decimals) {
  if (width > widths.width) widths.width = width;
  if (decimals > widths.decimals) widths.decimals = decimals;
}

}  // namespace quorix
