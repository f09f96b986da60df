// Font slots: the presets, defining a slot from a face, a height and style
// letters, and the installed family each face maps to.
#include <gtest/gtest.h>

#include "ui/font_slots.h"

namespace quorix {
namespace {

TEST(FontSlots, PresetsAndDefinitions) {
  resetFontSlots();
  EXPECT_EQ(fontSlot(1).face, "Terminal");
  EXPECT_EQ(fontSlot(1).charset, kCharsetOem);
  EXPECT_EQ(fontSlot(-1).face, "System");  // outside 0-15: slot 0
  EXPECT_EQ(fontSlot(16).face, "System");
  const struct {
    int slot;
    const char* style;
    int weight;
    bool italic;
    int charset;
  } cases[] = {
      {5, "", 500, false, kCharsetAnsi},     {5, "B", 700, false, kCharsetAnsi},
      {5, "bi", 700, true, kCharsetAnsi},    {5, "IO", 500, true, kCharsetOem},
      {5, "OA", 500, false, kCharsetAnsi},   {5, "B I", 700, false, kCharsetAnsi},  // a blank ends
      {5, "XYZB", 500, false, kCharsetAnsi},                                        // three letters
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    defineFontSlot(c.slot, "Helv", 12, c.style);
    const FontSlot& s = fontSlot(c.slot);
    EXPECT_EQ(s.face, "Helv");
    EXPECT_EQ(s.height, 12);
    EXPECT_EQ(s.weight, c.weight);
    EXPECT_EQ(s.italic, c.italic);
    EXPECT_EQ(s.charset, c.charset);
  }
  defineFontSlot(0, "Script", 30, "B");  // slot 0 cannot be redefined
  EXPECT_EQ(fontSlot(0).face, "System");
  defineFontSlot(16, "Script", 30, "B");
  EXPECT_EQ(fontSlot(15).face, "Tms Rmn");
  resetFontSlots();
  EXPECT_EQ(fontSlot(5).weight, 500);
}

TEST(FontSlots, FacesMapToInstalledFamilies) {
  const struct {
    const char* face;
    const char* family;
  } cases[] = {{"System", "DejaVu Sans Mono"}, {"terminal", "DejaVu Sans Mono"},
               {"Helv", "DejaVu Sans"},        {"Tms Rmn", "DejaVu Serif"},
               {"Courier", "Liberation Mono"}, {"Script", "Script"}};
  for (const auto& c : cases) EXPECT_EQ(installedFamily(c.face), c.family) << c.face;
}

}  // namespace
}  // namespace quorix
