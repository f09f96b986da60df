// Windows on the virtual screen: one top-level window of the host system
// stands for the whole screen, and the runtime's windows live inside it at
// their own pixel positions, so that geometry is the same everywhere.
// Each window has a window procedure; input arrives as posted messages.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/messages.h"

class QPainter;

namespace quorix::platform {

struct WindowRect {
  int x = 0;  // outer rectangle on the virtual screen
  int y = 0;
  int width = 0;
  int height = 0;
};

struct WindowStyle {
  bool caption = true;
  bool systemMenu = true;
  bool minimizeBox = false;
  bool horizontalScroll = false;  // scroll bars inside the frame (window_scroll_bars.h)
  bool verticalScroll = false;
};

struct FrameMetrics {
  int screenWidth = 800;
  int screenHeight = 600;
  int captionHeight = 20;
  int border = 1;
};

// Starts the host window system and shows the virtual screen. Returns false
// with a reason when no display can be used.
bool startWindowSystem(std::string& error);
bool windowSystemStarted();
// False on a display nobody looks at (offscreen), where no key will come.
bool displayTakesInput();
const FrameMetrics& frameMetrics();
// The virtual screen's title on the host desktop.
void setScreenTitle(const std::string& title);

WindowId createWindow(const std::string& title, const WindowStyle& style, const WindowRect& outer,
                      WindowProc proc);
void destroyWindow(WindowId window);
// Places a window's outer rectangle; the surface keeps its pixels.
void placeWindow(WindowId window, const WindowRect& outer);
WindowRect windowRect(WindowId window);
// Raises the window and gives its client area the keyboard focus.
void focusWindow(WindowId window);
void setWindowTitle(WindowId window, const std::string& title);
std::string windowTitle(WindowId window);
void clientSize(WindowId window, int& width, int& height);
// The client area's top-left corner on the virtual screen.
void clientOrigin(WindowId window, int& x, int& y);
// The window that gets the close request of the host's own close button.
void setMainWindow(WindowId window);
WindowId mainWindow();

// Messages. Peek and get first let the host system deliver its events and
// serve sent messages, so window procedures run inside them.
bool postMessage(WindowId window, unsigned message, uintptr_t wParam, intptr_t lParam);
intptr_t sendMessage(WindowId window, unsigned message, uintptr_t wParam, intptr_t lParam);
bool peekMessage(Message& out, unsigned first, unsigned last, bool remove);
// Blocks until a message is waiting.
void waitMessage();
intptr_t dispatchMessage(const Message& message);
// A key-down that types a character is followed by its character message.
void translateMessage(const Message& keyDown);
// Lets the host system repaint, and post what the user did meanwhile as
// messages, without taking any message; cheap to call often (it runs at
// most every few tens of milliseconds).
void flushDisplay(bool force = false);

// Drawing on a window's backing surface (client coordinates). The surface
// keeps everything drawn; showing the window only copies it.
void surfaceFill(WindowId window, int x, int y, int width, int height, uint32_t rgb);
void surfaceText(WindowId window, int x, int y, const std::u32string& text, int cellWidth,
                 int cellHeight, uint32_t foreground, uint32_t background);
// Text in a font other than the console's (a family fontconfig resolves).
struct FontRequest {
  std::string family;
  int pixelHeight = 16;
  int weight = 500;  // 400 normal, 700 bold
  bool italic = false;
};
void surfaceTextInFont(WindowId window, int x, int y, const std::u32string& text,
                       const FontRequest& font, uint32_t foreground, uint32_t background);
// Moves the pixels from `top` down by `dy` up, filling the freed strip.
void surfaceScrollUp(WindowId window, int top, int dy, uint32_t fillRgb);

// Outline of a rectangle, one pixel wide (x2, y2 exclusive).
void surfaceFrame(WindowId window, int x1, int y1, int x2, int y2, uint32_t rgb);
// A line from (x1, y1) to (x2, y2), solid or dotted.
void surfaceLine(WindowId window, int x1, int y1, int x2, int y2, uint32_t rgb, bool dotted);
// A filled rectangle with rounded corners of `corner` pixels.
void surfaceRoundRect(WindowId window, int x1, int y1, int x2, int y2, int corner, uint32_t rgb);
// Inverts the colours of a rectangle.
void surfaceInvert(WindowId window, int x, int y, int width, int height);
// Free painting (pictures, charts) over the rectangle x, y, width, height.
void surfacePaint(WindowId window, int x, int y, int width, int height,
                  const std::function<void(QPainter&)>& paint);
// The colour of one pixel of a window's surface (0xRRGGBB).
uint32_t surfacePixel(WindowId window, int x, int y);

// The caret, one for all windows: a rectangle of the client area shown
// inverted; it blinks where the display takes input, and stays on where
// nobody looks at it (so pictures of the screen are stable).
void showCaret(WindowId window, int x, int y, int width, int height);
void hideCaret();

// The mouse pointer over the windows: 1 cross, 2 hourglass, 3 to 13 the
// program's named shapes (Finger, Hand, Another, Help, IBeam, Box, Check,
// Radio, Money, Size, Move) as the nearest standard pointers, 14 shows
// and 15 hides the pointer, anything else the arrow.
void setPointerShape(int shape);

void beep();

// Writes a picture of the virtual screen; false when it cannot.
bool saveScreenshot(const std::string& path);
// The n-th of the pictures QUORIX_SCREENSHOT asks for: "shot.png" gives
// "shot-1.png", "shot-2.png", ...
std::string numberedScreenshotPath(const std::string& path, int number);
// Writes the next screenshot that QUORIX_SCREENSHOT asks for, if any.
void saveRequestedScreenshot();

}  // namespace quorix::platform
