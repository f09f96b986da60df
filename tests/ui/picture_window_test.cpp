// The picture window on the offscreen display: its title, "Get Image" and
// client size by picture and source, the pictures the clipboard gives, and
// a window that closes at once where no key can come, and "Get Image" from
// a key script taking the clipboard's image.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <cstdlib>
#include <vector>

#include "core/picture_block.h"
#include "offscreen_window_test.h"
#include "platform/picture_image.h"
#include "ui/console.h"
#include "ui/frontend.h"
#include "ui/keyboard_queue.h"
#include "ui/named_windows.h"
#include "ui/picture_window.h"

namespace quorix {
namespace {

// The tests follow a picture block through the picture window: the layout worked out from the
// block, the view-only flag and the source name, then the block a source name yields, then the
// whole window run with and without a key script. The clipboard and the front-end options are
// shared by the whole process, so a test that expects an image or a script installs its own first,
// and the scripted one puts the default options back.
class PictureWindowTest : public OffscreenWindowTest {
 protected:
  // The callers pass on data() of the returned vector, so they must keep it in a variable for as
  // long as the pointer is used.
  static std::vector<uint8_t> blockOf(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    return platform::pictureFromImage(image);
  }
};

TEST_F(PictureWindowTest, TitleAndSizeFollowThePictureAndTheSource) {
  const std::vector<uint8_t> small = blockOf(30, 10), large = blockOf(120, 60);
  const struct {
    const uint8_t* block;
    bool viewOnly;
    const char* source;
    const char* title;
    // The 30 by 10 picture gets a client area of 40 by 20, the 120 by 60 one keeps its own size,
    // and with no picture at all the area is 100 by 100.
    int width, height;
  } cases[] = {
      {small.data(), false, "CLIPBOARD", "Image", 40, 20},
      {small.data(), true, "CLIPBOARD", "View Only Image", 40, 20},
      {large.data(), false, "", "View Only Image", 120, 60},
      {large.data(), false, "SCANNER", "Image", 120, 60},
      {nullptr, false, "CLIPBOARD", "Image", 100, 100},
  };
  for (const auto& c : cases) {
    const PictureWindowLayout layout = pictureWindowLayout(c.block, c.viewOnly, c.source);
    EXPECT_EQ(layout.title, c.title) << c.source << " " << c.viewOnly;
    // The button goes with the title, so the rows need no column for it. An empty source makes the
    // window view-only even where the flag is false.
    EXPECT_EQ(layout.offerGetImage, std::string(c.title) == "Image");
    EXPECT_EQ(layout.clientWidth, c.width);
    EXPECT_EQ(layout.clientHeight, c.height);
  }
}

TEST_F(PictureWindowTest, GetImageTakesTheClipboardOnlyByItsName) {
  QImage image(5, 4, QImage::Format_RGB32);
  image.fill(QColor(200, 40, 90));
  QGuiApplication::clipboard()->setImage(image);
  const std::vector<uint8_t> taken = pictureFromSource("CLIPBOARD");
  ASSERT_EQ(checkPictureBlock(taken.data(), taken.size()), PictureCheck::Good);
  const PictureHeader h = readPictureHeader(taken.data());
  EXPECT_EQ(h.width, 5);
  EXPECT_EQ(h.height, 4);
  EXPECT_EQ(platform::pictureImage(taken.data(), 0, 0xFFFFFF).pixel(2, 3), image.pixel(2, 3));
  // The clipboard still holds the image here, so the empty results come from the name alone, which
  // is compared with regard to case.
  EXPECT_TRUE(pictureFromSource("clipboard").empty());
  EXPECT_TRUE(pictureFromSource("SCANNER").empty());
  EXPECT_TRUE(pictureFromSource("").empty());
  // Too large for a block even at 8 bits per pixel: refused.
  QGuiApplication::clipboard()->setImage(QImage(300, 300, QImage::Format_RGB32));
  EXPECT_TRUE(pictureFromSource("CLIPBOARD").empty());
}

TEST_F(PictureWindowTest, AWindowNobodyCanAnswerClosesWithoutAPicture) {
  const std::vector<uint8_t> small = blockOf(30, 10);
  // That the call returns at all is part of the check, since no script supplies a key to close the
  // window. The second call has no picture either.
  EXPECT_TRUE(showPictureWindow(small.data(), false, "CLIPBOARD", 0, 0xFFFFFF).empty());
  EXPECT_TRUE(showPictureWindow(nullptr, true, "", 0, 0xFFFFFF).empty());
}

TEST_F(PictureWindowTest, ScriptedGetImageTakesTheClipboardWhereItIsOffered) {
  QImage image(6, 3, QImage::Format_RGB32);
  image.fill(QColor(30, 60, 220));
  // One odd pixel in the last column of the last row: a block stored upside down or mirrored would
  // bring it back in another corner.
  image.setPixel(5, 2, qRgb(250, 250, 0));
  QGuiApplication::clipboard()->setImage(image);
  const std::vector<uint8_t> shown = blockOf(30, 10);
  const struct {
    const char* keys;
    bool viewOnly;
    const char* source;
    bool taken;
    // 0 means the script is used up. In the last row Esc closes the window before Ctrl+V is read,
    // so that key, code 22, is still there for the program.
    int keyLeft;  // the next key the program gets afterwards
  } cases[] = {
      {"{Ctrl+V}{Esc}", false, "CLIPBOARD", true, 0},
      {"{Ctrl+V}", false, "CLIPBOARD", true, 0},  // the script's end closes it
      {"x{Ctrl+V}{Esc}y", false, "CLIPBOARD", true, 'y'},
      {"{Ctrl+V}{Esc}", true, "CLIPBOARD", false, 0},
      {"{Ctrl+V}{Esc}", false, "", false, 0},
      {"{Ctrl+V}{Esc}", false, "SCANNER", false, 0},
      {"{Esc}{Ctrl+V}", false, "CLIPBOARD", false, 22},
  };
  for (const auto& c : cases) {
    FrontendOptions options;
    options.keys = c.keys;
    options.keysGiven = true;
    setFrontendOptions(options);
    const std::vector<uint8_t> taken =
        showPictureWindow(shown.data(), c.viewOnly, c.source, 0, 0xFFFFFF);
    // Read after the window has closed and before the rows without a picture are skipped, so every
    // row also proves that the window took no key beyond the one that closed it.
    EXPECT_EQ(nextBatchKey(false), c.keyLeft) << c.keys << " " << c.source;
    ASSERT_EQ(!taken.empty(), c.taken) << c.keys << " " << c.source << " " << c.viewOnly;
    if (!c.taken) continue;
    ASSERT_EQ(checkPictureBlock(taken.data(), taken.size()), PictureCheck::Good);
    EXPECT_EQ(readPictureHeader(taken.data()).width, 6);
    EXPECT_EQ(readPictureHeader(taken.data()).height, 3);
    const QImage back = platform::pictureImage(taken.data(), 0, 0xFFFFFF);
    EXPECT_EQ(back.pixel(0, 0), image.pixel(0, 0));
    EXPECT_EQ(back.pixel(5, 2), image.pixel(5, 2));
  }
  // The fixture sets the options once for the suite, not before each test, so the last script
  // would otherwise stay in force for the tests after this one.
  setFrontendOptions(FrontendOptions{});
}

}  // namespace
}  // namespace quorix
