// A GET drawn by a program on the offscreen display: the delimiters in the
// standard colour around a field in the enhanced colour, at the pixels of
// their cells.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QColor>
#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/run_cycle.h"
#include "platform/window_system.h"
#include "ui/console_colors.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/frontend.h"

namespace quorix {
namespace {

QRgb rgb(uint32_t value) { return QColor::fromRgb(value).rgb(); }

// Runs `source` in a window on the offscreen display, with one Enter to
// type, and gives the picture of the screen at its first key wait.
QImage screenAtFirstKeyWait(const std::string& source) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quorix-get-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path program = dir / "fields.prg";
  std::ofstream(program) << source;
  FrontendOptions options;
  options.keys = "{Enter}";
  options.keysGiven = true;
  setFrontendOptions(options);
  ::setenv("QUORIX_SCREENSHOT", (dir / "shot.png").c_str(), 1);
  const int status = runProgramCycle(program.string());
  ::unsetenv("QUORIX_SCREENSHOT");
  const QImage image(QString::fromStdString((dir / "shot-1.png").string()));
  std::filesystem::remove_all(dir);
  EXPECT_EQ(status, 0);
  return image;
}

// The screen pixel where cell (row, col) of the main window begins.
struct CellPixel {
  int x;
  int y;
};
CellPixel cellPixel(int row, int col) {
  const ConsoleRecord& r = mainConsole();
  int ox = 0, oy = 0;
  platform::clientOrigin(windowOfConsole(r), ox, oy);
  return {ox + col * r.cellWidth + kCellMargin, oy + row * r.cellHeight + kCellMargin};
}

TEST(WindowGetFields, DelimitersAndFieldTakeTheirColours) {
  // Standard 0x1E, enhanced 0x4F; the key wait comes while the GET is
  // pending.
  const QImage image = screenAtFirstKeyWait(
      "SET COLOR TO GR+/B, W+/R\n"
      "SET DELIMITERS TO \"[]\"\n"
      "SET DELIMITERS ON\n"
      "CLEAR\n"
      "s = \"ab\"\n"
      "@ 3, 2 GET s\n"
      "x = INKEY(0)\n"
      "CLEAR GETS\n");
  ASSERT_FALSE(image.isNull());

  const ConsoleRecord& r = mainConsole();
  // The bottom-right pixel of a cell is background whatever its letter.
  const auto background = [&](int col) {
    const CellPixel at = cellPixel(3, col);
    return image.pixel(at.x + r.cellWidth - 1, at.y + r.cellHeight - 1);
  };
  EXPECT_EQ(background(2), rgb(0x000080)) << "opening delimiter, standard colour";
  EXPECT_EQ(background(3), rgb(0x800000)) << "field, enhanced colour";
  EXPECT_EQ(background(4), rgb(0x800000)) << "field, enhanced colour";
  EXPECT_EQ(background(5), rgb(0x000080)) << "closing delimiter, standard colour";
  // The delimiter's own pixels: some are its ink (yellow), none the field's.
  int ink = 0;
  const CellPixel open = cellPixel(3, 2);
  for (int dy = 0; dy < r.cellHeight; ++dy)
    for (int dx = 0; dx < r.cellWidth; ++dx)
      ink += image.pixel(open.x + dx, open.y + dy) == rgb(0xFFFF00);
  EXPECT_GT(ink, 0);
}

// Without delimiters, the field READ is editing has a black frame two
// pixels outside its cells.
TEST(WindowGetFields, TheEditedFieldIsFramed) {
  const QImage image = screenAtFirstKeyWait(
      "CLEAR\n"
      "s = \"abc\"\n"
      "@ 3, 2 GET s\n"
      "READ\n");
  ASSERT_FALSE(image.isNull());
  const ConsoleRecord& r = mainConsole();
  const int left = cellPixel(3, 2).x - 2;
  const int right = cellPixel(3, 5).x + 2 - 1;
  const int middle = cellPixel(3, 2).y + r.cellHeight / 2;
  EXPECT_EQ(image.pixel(left, middle), rgb(0x000000));
  EXPECT_EQ(image.pixel(right, middle), rgb(0x000000));
  EXPECT_NE(image.pixel(left - 1, middle), rgb(0x000000));
}

}  // namespace
}  // namespace quorix
