// Cell rectangles packed in one 32-bit value (top, left, bottom, right from
// the high byte down): MAKERECTANGLE, TOPROW, TOPCOL, BOTROW, BOTCOL,
// POINTINRECTANGLE and TRACKRECT, which lets the user move or resize one.
#include <cstdint>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "library/builtin_functions.h"
#include "ui/console.h"
#include "ui/console_state.h"
#include "ui/keyboard.h"
#include "ui/track_rectangle.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

// A rectangle value: the Date-typed result of MAKERECTANGLE, or a number.
uint32_t popRectangle(Runtime& rt) {
  if (peekEntry(rt.stack).type == kTypeDate) return static_cast<uint32_t>(popDateArgument(rt));
  return static_cast<uint32_t>(static_cast<int64_t>(popNumberArgument(rt)));
}

uint32_t pack(const CellRect& r) {
  return (static_cast<uint32_t>(r.top & 0xFF) << 24) |
         (static_cast<uint32_t>(r.left & 0xFF) << 16) |
         (static_cast<uint32_t>(r.bottom & 0xFF) << 8) | static_cast<uint32_t>(r.right & 0xFF);
}

CellRect unpack(uint32_t v) {
  return CellRect{static_cast<int>(v >> 24), static_cast<int>((v >> 16) & 0xFF),
                  static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
}

void pushRectangle(Runtime& rt, const CellRect& r) {
  pushDate(rt.stack, static_cast<int32_t>(pack(r)));
}

void fnMakeRectangle(Runtime& rt, int) {
  CellRect r;
  r.right = popCountArgument(rt);
  r.bottom = popCountArgument(rt);
  r.left = popCountArgument(rt);
  r.top = popCountArgument(rt);
  pushRectangle(rt, r);
}

template <int Shift>
void fnRectangleByte(Runtime& rt, int) {
  pushInteger(rt.stack, static_cast<int16_t>((popRectangle(rt) >> Shift) & 0xFF));
}

int pointCode(const CellRect& r, int row, int col) {
  if (row < r.top || row > r.bottom || col < r.left || col > r.right) return 0;
  auto along = [&](int left, int right, int between) {
    return col == r.left ? left : col == r.right ? right : between;
  };
  // The bottom row wins when the rectangle is one row high.
  if (row == r.bottom) return along(5, 6, 4);
  if (row == r.top) return along(2, 3, 1);
  return along(7, 8, 10);
}

// POINTINRECTANGLE(row, col, rect); the rectangle may also come first.
void fnPointInRectangle(Runtime& rt, int) {
  if (peekEntry(rt.stack).type == kTypeDate) {
    const CellRect r = unpack(popRectangle(rt));
    const int col = popCountArgument(rt);
    const int row = popCountArgument(rt);
    pushInteger(rt.stack, static_cast<int16_t>(pointCode(r, row, col)));
    return;
  }
  const int col = popCountArgument(rt);
  const int row = popCountArgument(rt);
  const CellRect r = unpack(popRectangle(rt));
  pushInteger(rt.stack, static_cast<int16_t>(pointCode(r, row, col)));
}

// TRACKRECT(rect, row, col, mode).
void fnTrackRect(Runtime& rt, int) {
  const int mode = popCountArgument(rt);
  const int col = popCountArgument(rt);
  const int row = popCountArgument(rt);
  const CellRect r = unpack(popRectangle(rt));
  if (r.top > r.bottom || r.left > r.right) raiseError(kErrNotLogicalOrInvalidArgument);
  const CellRect tracked = trackRectangle(
      currentConsole(), r, tracksBySize(r, row, col, mode), [] { return waitKey(); },
      [] { consoleBeep(); });
  pushRectangle(rt, tracked);
}

}  // namespace

void registerRectangleFunctions() {
  setBuiltinByName("MAKERECTANGLE", fnMakeRectangle);
  setBuiltinByName("TOPROW", fnRectangleByte<24>);
  setBuiltinByName("TOPCOL", fnRectangleByte<16>);
  setBuiltinByName("BOTROW", fnRectangleByte<8>);
  setBuiltinByName("BOTCOL", fnRectangleByte<0>);
  setBuiltinByName("POINTINRECTANGLE", fnPointInRectangle);
  setBuiltinByName("TRACKRECT", fnTrackRect);
}

}  // namespace quorix
