// The drawing objects a console window keeps on top of its cell grid and
// replays, in list order, on every repaint.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace quorix {

struct ConsoleRecord;
struct DrawObject;

enum DrawKind : int {
  kDrawBox = 1,
  kDrawCellLine = 2,
  kDrawFirstControl = 3,  // 3 to 8: child controls
  kDrawLastControl = 8,
  kDrawFontText = 9,
  kDrawPicture = 10,
  kDrawMetafile = 11,
  kDrawPixelLine = 12,
  kDrawRoundRect = 14,
};

// What controls, pictures and charts plug in: they paint themselves, say
// where they lie, and let go of what they hold when their object is freed.
class DrawObjectHook {
 public:
  virtual ~DrawObjectHook() = default;
  virtual void repaint(const ConsoleRecord& record, const DrawObject& object) = 0;
  // The rectangle a region clear tests, in client pixels; false: never
  // removed by a region clear.
  virtual bool bounds(const ConsoleRecord& record, const DrawObject& object, int& x1, int& y1,
                      int& x2, int& y2) const = 0;
  virtual void released(const DrawObject& object) = 0;
  // A word for the screen dump ("button", "picture", ...).
  virtual std::string describe(const DrawObject& object) const = 0;
};

struct DrawObject {
  int id = 0;                          // the window's object counter when it was made
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // pixels; a cell line keeps cells
  int kind = kDrawBox;
  int count = 0;     // box frames, line strokes (-1 dotted), text length, corner size
  int textFont = 0;  // font text: its font slot
  uint16_t attr = 0;
  std::string text;                      // font text
  std::shared_ptr<DrawObjectHook> hook;  // controls, pictures, metafiles
};

}  // namespace quorix
