// Pictures drawn into console windows on the offscreen display: each
// drawing object keeps an image of its own, so that the block it came
// from can go (a variable released, a field replaced) while two windows
// still show it on every repaint; one drawn without keeping is gone at
// the next repaint.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <memory>
#include <vector>

#include "offscreen_window_test.h"
#include "platform/picture_image.h"
#include "platform/surface_image.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/console_windows.h"
#include "ui/frontend.h"
#include "ui/named_windows.h"
#include "ui/painted_objects.h"
#include "ui/window_console_view.h"

namespace quorix {
namespace {

class PictureObjectsTest : public OffscreenWindowTest {
 protected:
  static QImage surface(const ConsoleRecord& r) {
    return platform::windowSurfaceImage(windowOfConsole(r));
  }
  static std::unique_ptr<std::vector<uint8_t>> picture() {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(250, 20, 120));
    return std::make_unique<std::vector<uint8_t>>(platform::pictureFromImage(image));
  }
};

TEST_F(PictureObjectsTest, TwoWindowsKeepShowingAPictureWhoseBlockIsGone) {
  ConsoleRecord& main = mainConsole();
  ASSERT_EQ(defineWindow("second", 5, 10, 15, 40, -1), 0);
  ConsoleRecord& second = currentConsole();
  ASSERT_NE(&second, &main);
  auto block = picture();
  drawPictureObject(main, block->data(), 20, 36, true, 0, 0xFFFFFF);
  drawPictureObject(second, block->data(), 8, 8, true, 0, 0xFFFFFF);
  // The variable lets its picture go: the bytes are overwritten and freed.
  std::fill(block->begin(), block->end(), 0xFF);
  block.reset();
  repaintConsole(main);
  repaintConsole(second);
  const QRgb pink = QColor(250, 20, 120).rgb();
  EXPECT_EQ(surface(main).pixel(25, 39), pink);
  EXPECT_EQ(surface(second).pixel(8, 8), pink);
}

TEST_F(PictureObjectsTest, APictureNotKeptIsGoneAtTheNextRepaint) {
  ConsoleRecord& main = mainConsole();
  auto block = picture();
  drawPictureObject(main, block->data(), 20, 36, false, 0, 0xFFFFFF);
  const QRgb pink = QColor(250, 20, 120).rgb();
  EXPECT_EQ(surface(main).pixel(20, 36), pink);
  EXPECT_TRUE(main.objects.empty());
  repaintConsole(main);
  EXPECT_EQ(surface(main).pixel(20, 36),
            QColor::fromRgb(backgroundRgb(static_cast<uint8_t>(main.background))).rgb());
}

}  // namespace
}  // namespace quorix
