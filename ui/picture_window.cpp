/*
 * Shows one picture in a top-level window and holds the caller in a message loop until that window
 * closes. showPictureWindow fills the one shared state, creates the window and loops; the window
 * procedure and the key script act on the same state, the procedure clearing open to end the loop,
 * both calling getImage to replace the picture. A new picture travels back in taken, which is
 * moved out before the state is reset. Sharing one state means that only one such window can be
 * open at a time.
 */
#include "ui/picture_window.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/picture_block.h"
#include "platform/picture_file.h"
#include "platform/picture_image.h"
#include "platform/virtual_keys.h"
#include "platform/window_system.h"
#include "ui/frontend.h"
#include "ui/key_codes.h"
#include "ui/keyboard_queue.h"
#include "ui/outside_messages.h"

namespace quorix {
namespace {

constexpr int kMinimumWidth = 40;
constexpr int kMinimumHeight = 20;
constexpr int kEmptySide = 100;
constexpr int kIdleMilliseconds = 10;
constexpr int kKeyCtrlV = 22;

// The one open picture window: its procedure reads and ends it.
struct PictureWindowState {
  platform::WindowId window = 0;
  bool open = false;
  bool offerGetImage = false;
  std::string source;
  std::vector<uint8_t> shown;  // the picture on show (a copy)
  // Filled only by getImage; still empty at the end, it tells the caller that no new picture was
  // taken.
  std::vector<uint8_t> taken;
  uint32_t ink = 0, paper = 0xFFFFFF;
};

PictureWindowState& state() {
  static PictureWindowState instance;
  return instance;
}

// Adds the frame to the client size and centres the result. With a border of 4 and a caption of
// 20, a client of 100 by 100 becomes 108 by 128, and on a screen 1920 wide its left edge is at
// 906. A window larger than the screen starts at 0, so that its caption stays in reach.
platform::WindowRect outerFor(const PictureWindowLayout& layout) {
  const platform::FrameMetrics& m = platform::frameMetrics();
  const int width = layout.clientWidth + 2 * m.border;
  const int height = layout.clientHeight + 2 * m.border + m.captionHeight;
  return platform::WindowRect{std::max((m.screenWidth - width) / 2, 0),
                              std::max((m.screenHeight - height) / 2, 0), width, height};
}

void paintContents() {
  PictureWindowState& s = state();
  int width = 0, height = 0;
  platform::clientSize(s.window, width, height);
  platform::surfacePaint(s.window, 0, 0, width, height, [&](QPainter& p) {
    p.fillRect(0, 0, width, height, Qt::white);
    if (!s.shown.empty()) {
      p.drawImage(0, 0, platform::pictureImage(s.shown.data(), s.ink, s.paper));
      return;
    }
    p.setPen(Qt::black);
    // The text sits at the bottom of the upper half, just above the middle of the window.
    p.drawText(QRect(0, 0, width, height / 2), Qt::AlignHCenter | Qt::AlignBottom,
               QStringLiteral("No Picture"));
  });
}

void getImage() {
  PictureWindowState& s = state();
  std::vector<uint8_t> picture = pictureFromSource(s.source);
  // Without a picture to take, the one on show and any taken earlier stay as they are.
  if (picture.empty()) {
    platform::beep();
    return;
  }
  const PictureWindowLayout layout = pictureWindowLayout(picture.data(), false, s.source);
  // The window gets its new size before painting, because paintContents asks for the client size.
  // The move also centres it again.
  platform::placeWindow(s.window, outerFor(layout));
  // Copied first, as the move on the next line empties the local vector.
  s.shown = picture;
  s.taken = std::move(picture);
  paintContents();
}

// Closing only clears open. The loop in showPictureWindow sees that after the dispatch and
// destroys the window itself.
intptr_t pictureWindowProc(platform::WindowId, unsigned message, uintptr_t wParam,
                           intptr_t lParam) {
  PictureWindowState& s = state();
  switch (message) {
    case platform::kWmClose:
    case platform::kWmDestroy: s.open = false; return 0;
    case platform::kWmSysCommand:
      if (wParam == platform::kScClose) s.open = false;
      return 0;
    case platform::kWmKeyDown: {
      const bool ctrl = lParam & platform::kKeyCtrl, shift = lParam & platform::kKeyShift;
      if (wParam == platform::kVkEscape) s.open = false;
      if (s.offerGetImage && ((ctrl && wParam == 'V') || (shift && wParam == platform::kVkInsert)))
        getImage();
      return 0;
    }
    default: return 0;
  }
}

// Where a key script drives the run, nobody types into the window: the
// script's keys are its keys, until Esc or the end of the script.
void runByScript() {
  for (;;) {
    const int key = nextBatchKey(false);
    // A key of 0 is the end of the script. Keys other than Esc and Ctrl+V are taken from the
    // script and dropped.
    if (key == 0 || key == kKeyEsc) return;
    if (key == kKeyCtrlV && state().offerGetImage) getImage();
  }
}

}  // namespace

PictureWindowLayout pictureWindowLayout(const uint8_t* block, bool viewOnly,
                                        const std::string& source) {
  PictureWindowLayout layout;
  layout.offerGetImage = !source.empty() && !viewOnly;
  layout.title = layout.offerGetImage ? "Image" : "View Only Image";
  if (!block) {
    layout.clientWidth = layout.clientHeight = kEmptySide;
    return layout;
  }
  const PictureHeader h = readPictureHeader(block);
  // Each side has its own minimum: a picture of 16 by 200 gets a client area of 40 by 200.
  layout.clientWidth = std::max(h.width, kMinimumWidth);
  layout.clientHeight = std::max(h.height, kMinimumHeight);
  return layout;
}

std::vector<uint8_t> pictureFromSource(const std::string& source) {
  if (source != kClipboardSource) return {};
  return platform::clipboardPicture();
}

std::vector<uint8_t> showPictureWindow(const uint8_t* block, bool viewOnly,
                                       const std::string& source, uint32_t ink, uint32_t paper) {
  if (!platform::windowSystemStarted()) return {};
  const PictureWindowLayout layout = pictureWindowLayout(block, viewOnly, source);
  PictureWindowState& s = state();
  // Starts from a fresh state, so that no picture or taken block of an earlier window shows up in
  // this one.
  s = PictureWindowState{};
  s.offerGetImage = layout.offerGetImage;
  s.source = source;
  s.ink = ink;
  s.paper = paper;
  // The block's length comes from its own header, so the caller must pass a complete block.
  if (block) s.shown.assign(block, block + readPictureHeader(block).size);
  platform::WindowStyle style{true, true, false};
  s.window = platform::createWindow(layout.title, style, outerFor(layout), pictureWindowProc);
  if (!s.window) return {};
  paintContents();
  platform::focusWindow(s.window);
  if (frontendOptions().keysGiven) runByScript();
  // Every window's messages go on being dispatched meanwhile.
  const StatementWait inPicture;
  // After a key script, or on a display without input, open stays false: the loop is skipped and
  // the window is destroyed at once.
  s.open = !frontendOptions().keysGiven && platform::displayTakesInput();
  while (s.open) {
    platform::Message m;
    // The runtime's private messages wait for the console's event reader.
    if (platform::peekMessage(m, 0, platform::kPrivateFirst - 1, true) ||
        platform::peekMessage(m, platform::kPrivateLast + 1, ~0u, true)) {
      if (m.message == platform::kWmQuit) {
        // The screen is closing: the window goes, the request stays.
        platform::postMessage(0, platform::kWmQuit, m.wParam, m.lParam);
        // Posting the quit again lets an outer loop find it; leaving at once keeps this loop from
        // taking it a second time.
        break;
      }
      platform::translateMessage(m);
      platform::dispatchMessage(m);
    } else if (platform::peekMessage(m, 0, 0, false)) {
      // Only the console's messages wait: keep the display alive without
      // spinning.
      platform::flushDisplay();
      serveWhileWaiting();
      // The private messages stay queued, so this branch repeats until something else arrives; the
      // sleep holds it to about a hundred passes a second.
      std::this_thread::sleep_for(std::chrono::milliseconds(kIdleMilliseconds));
    } else {
      waitMessageServing();
    }
  }
  platform::destroyWindow(s.window);
  // The result has to leave the state before the reset below clears it.
  std::vector<uint8_t> taken = std::move(s.taken);
  s = PictureWindowState{};
  return taken;
}

}  // namespace quorix
