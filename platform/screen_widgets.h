// The Qt widgets behind the virtual screen (for platform code only): the
// screen itself, the frame of each window and its client surface.
#pragma once
#include <QImage>
#include <QWidget>
#include <string>

#include "platform/message_queue.h"
#include "platform/window_system.h"

namespace quorix::platform {

class WindowFrame;

struct PlatformWindow {
  WindowId id = 0;
  WindowProc proc = nullptr;
  std::string title;
  WindowStyle style;
  WindowRect outer;
  QImage surface;  // the client area's pixels
  QRect caret;     // shown inverted over the surface while not empty
  WindowFrame* frame = nullptr;
  QWidget* menuBar = nullptr;  // under the caption, a child of the frame; owned by it
  // Beside the client area (0 horizontal, 1 vertical), children of the
  // frame; none when the window has no such bar.
  QWidget* scrollBars[2] = {nullptr, nullptr};
};

PlatformWindow* findWindow(WindowId window);
// Whether a blinking caret is in its visible half (always, where nobody
// looks at the display).
bool caretPhaseOn();
// While a modal dialog runs, the windows beneath it take no input.
int& modalDepth();

class VirtualScreen : public QWidget {
 public:
  explicit VirtualScreen(const FrameMetrics& metrics);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

VirtualScreen* virtualScreen();

// Paints a window frame: border, caption bar with the title, system-menu
// box and (optionally) the minimise box, in `outer` coordinates.
void paintWindowFrame(QPainter& painter, const QRect& outer, const QString& title,
                      const WindowStyle& style);
// The system-menu box of a frame with a caption.
QRect systemMenuBox(const QRect& outer);

class ClientSurface : public QWidget {
 public:
  ClientSurface(QWidget* parent, PlatformWindow* window);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool focusNextPrevChild(bool) override { return false; }  // Tab is a key here

 private:
  void postMouse(unsigned message, QMouseEvent* event);
  PlatformWindow* window_;
};

class WindowFrame : public QWidget {
 public:
  WindowFrame(QWidget* parent, PlatformWindow* window);
  ClientSurface* client() const { return client_; }
  void placeClient();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void openSystemMenu();
  PlatformWindow* window_;
  ClientSurface* client_;
};

// The pixel rectangle of the client area inside a frame of `outer` size.
QRect clientRectIn(const QSize& outer, const WindowStyle& style);
// The client area of a window in its frame: below its menu bar, when it
// has one.
QRect clientRectOf(const PlatformWindow& window);

}  // namespace quorix::platform
