/*
 * Keeps the runtime's windows as Qt widgets inside one host window and draws their contents. Each
 * window id leads to a PlatformWindow with a frame widget, a window procedure and a backing image.
 * Drawing goes into the image first, then marks the client area for repaint and lets Qt run its
 * events at most every 40 ms, which is also when input is turned into posted messages.
 * startWindowSystem has to succeed before createWindow can give a window; with an unknown id the
 * window and surface functions do nothing or return an empty value.
 */
#include "platform/window_system.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/qt_fonts.h"
#include "platform/screen_widgets.h"
#include "platform/steady_clock.h"
#include "platform/window_messages.h"
#include "platform/window_scroll_bars.h"

namespace quorix::platform {
namespace {

// State shared by all functions here. Ids count up from 1 and are not reused, so 0 can mean no
// window and an id kept after destroyWindow finds nothing instead of a newer window.
struct WindowSystem {
  QApplication* application = nullptr;
  VirtualScreen* screen = nullptr;
  FrameMetrics metrics;
  // Held by pointer so that a PlatformWindow keeps its address while others come and go: its frame
  // is built with that raw address.
  std::map<WindowId, std::unique_ptr<PlatformWindow>> windows;
  WindowId nextId = 1;
  int modalDepth = 0;
  uint32_t lastFlush = 0;
};

// Lives to the very end of the process: exit handlers may still draw.
WindowSystem& system() {
  static WindowSystem* instance = new WindowSystem;
  return *instance;
}

// QUORIX_SCREEN=WIDTHxHEIGHT chooses another virtual screen size.
void readScreenSize(FrameMetrics& metrics) {
  const char* size = std::getenv("QUORIX_SCREEN");
  int width = 0, height = 0;
  // Both numbers must be in range or neither is taken: 1024x768 is used, 300x400 leaves the
  // default 800 by 600.
  if (size && std::sscanf(size, "%dx%d", &width, &height) == 2 && width >= 320 && height >= 200 &&
      width <= 4096 && height <= 4096) {
    metrics.screenWidth = width;
    metrics.screenHeight = height;
  }
}

QColor toColor(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// Marks the changed part for repaint; the flush is rate-limited, so many small drawings share one
// repaint. Callers end their painter first, because the flush may show the surface at once.
void showSurfaceChange(PlatformWindow& window, const QRect& rect) {
  if (window.frame) window.frame->client()->update(rect);
  flushDisplay();
}

// Old pixels stay at the top left and new area is white. Shrinking cuts pixels off for good:
// growing again brings back white, not the old drawing.
void resizeSurface(PlatformWindow& window, const QSize& size) {
  if (window.surface.size() == size) return;
  // At least 1 by 1, since a QPainter cannot draw on an empty image. surfaceInvert relies on the
  // 32-bit format when it walks the rows as QRgb.
  QImage grown(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  grown.fill(Qt::white);
  if (!window.surface.isNull()) {
    QPainter painter(&grown);
    painter.drawImage(0, 0, window.surface);
  }
  window.surface = grown;
}

// The handler that ours replaced; when null, filterQtMessages writes the line to stderr itself.
QtMessageHandler gQtHandler = nullptr;

// Qt's remark about a missing runtime directory is noise on stderr, which
// scripted runs compare; everything else Qt says passes through.
void filterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths:"))) return;
  if (gQtHandler) {
    gQtHandler(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }
}

}  // namespace

// The pointer is good until destroyWindow for that id. Code that runs a window procedure in
// between should look the window up again, since the procedure may destroy it.
PlatformWindow* findWindow(WindowId window) {
  auto it = system().windows.find(window);
  return it == system().windows.end() ? nullptr : it->second.get();
}

// Handed out by reference so that callers can change it; while it is above 0 the scroll bars post
// nothing.
int& modalDepth() { return system().modalDepth; }
VirtualScreen* virtualScreen() { return system().screen; }
const FrameMetrics& frameMetrics() { return system().metrics; }

bool startWindowSystem(std::string& error) {
  WindowSystem& ws = system();
  if (ws.application) return true;
  const char* qpa = std::getenv("QT_QPA_PLATFORM");
  // Checked beforehand because QApplication ends the process when it cannot reach a display, which
  // would leave no chance to return a reason.
  if ((!qpa || !*qpa) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = "no display to open a window on (use --batch, or set QT_QPA_PLATFORM=offscreen)";
    return false;
  }
  // Installed before the QApplication is made, so that remarks during its construction are
  // filtered too.
  gQtHandler = qInstallMessageHandler(filterQtMessages);
  // QApplication keeps references to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "quorix";
  static char* argv[] = {name, nullptr};
  // Kept for the whole process: a QApplication must outlive every widget,
  // and widgets live until exit.
  ws.application = new QApplication(argc, argv);
  // The size must be known before the VirtualScreen is built from these metrics.
  readScreenSize(ws.metrics);
  ws.screen = new VirtualScreen(ws.metrics);
  ws.screen->setWindowTitle(QStringLiteral("Zarvon Executive"));
  ws.screen->show();
  return true;
}

bool windowSystemStarted() { return system().application != nullptr; }

bool displayTakesInput() {
  if (!system().application) return false;
  QString name = QGuiApplication::platformName();
  return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

void setScreenTitle(const std::string& title) {
  if (system().screen) system().screen->setWindowTitle(QString::fromStdString(title));
}

WindowId createWindow(const std::string& title, const WindowStyle& style, const WindowRect& outer,
                      WindowProc proc) {
  WindowSystem& ws = system();
  if (!ws.screen) return 0;
  auto window = std::make_unique<PlatformWindow>();
  window->id = ws.nextId++;
  window->proc = proc;
  window->title = title;
  window->style = style;
  window->outer = outer;
  // The frame gets the raw pointer, which stays valid when the unique_ptr is moved into the map
  // below.
  window->frame = new WindowFrame(ws.screen, window.get());
  window->frame->setGeometry(outer.x, outer.y, outer.width, outer.height);
  // The bars come before the client area is placed, and the surface after it, because each step
  // takes its size from the one before.
  attachScrollBars(*window);
  window->frame->placeClient();
  resizeSurface(*window, window->frame->client()->size());
  WindowId id = window->id;
  // Entered in the map before any message is sent: sendMessage and clientSize find the window by
  // its id.
  ws.windows[id] = std::move(window);
  PlatformWindow* created = findWindow(id);
  created->frame->show();
  created->frame->raise();
  created->frame->client()->setFocus();
  sendMessage(id, kWmCreate, 0, 0);
  // The size is asked for anew after kWmCreate. Should the procedure destroy its window there,
  // clientSize gives 0 by 0 and the second send finds no procedure and does nothing.
  int width = 0, height = 0;
  clientSize(id, width, height);
  sendMessage(id, kWmSize, 0, pointLParam(width, height));
  return id;
}

void destroyWindow(WindowId window) {
  WindowSystem& ws = system();
  auto it = ws.windows.find(window);
  if (it == ws.windows.end()) return;
  // The frame goes first, while the PlatformWindow it points to still exists, and takes its child
  // scroll bars with it. Messages still queued for this id later find no procedure and are dropped
  // by sendMessage.
  delete it->second->frame;
  ws.windows.erase(it);
  if (ws.screen) ws.screen->update();
}

void placeWindow(WindowId window, const WindowRect& outer) {
  PlatformWindow* found = findWindow(window);
  if (!found) return;
  found->outer = outer;
  if (found->frame) {
    found->frame->setGeometry(outer.x, outer.y, outer.width, outer.height);
    found->frame->placeClient();
  }
  // Runs even when the outer rectangle is unchanged, as when showWindowScrollBar adds a bar and
  // only the client area shrinks.
  resizeSurface(*found, found->frame ? found->frame->client()->size() : QSize(1, 1));
}

WindowRect windowRect(WindowId window) {
  PlatformWindow* found = findWindow(window);
  return found ? found->outer : WindowRect{};
}

void focusWindow(WindowId window) {
  PlatformWindow* found = findWindow(window);
  if (!found || !found->frame) return;
  found->frame->raise();
  found->frame->client()->setFocus();
}

void setWindowTitle(WindowId window, const std::string& title) {
  if (PlatformWindow* found = findWindow(window)) {
    found->title = title;
    if (found->frame) found->frame->update();
    // The main window's title is also the title of the host window.
    if (window == mainWindow()) setScreenTitle(title);
  }
}

std::string windowTitle(WindowId window) {
  PlatformWindow* found = findWindow(window);
  return found ? found->title : std::string();
}

void clientSize(WindowId window, int& width, int& height) {
  width = height = 0;
  if (PlatformWindow* found = findWindow(window)) {
    QRect client = clientRectOf(*found);
    width = client.width();
    height = client.height();
  }
}

void clientOrigin(WindowId window, int& x, int& y) {
  x = y = 0;
  if (PlatformWindow* found = findWindow(window)) {
    QRect client = clientRectOf(*found);
    // The client rectangle is relative to the frame: a frame at 100, 50 with its client at 1, 21
    // gives 101, 71.
    x = found->outer.x + client.x();
    y = found->outer.y + client.y();
  }
}

// ---- host events (the message queue lives in window_messages.cpp) ----

WindowProc windowProcedure(WindowId window) {
  PlatformWindow* found = findWindow(window);
  return found ? found->proc : nullptr;
}

bool hostEventsCanArrive() { return system().application != nullptr; }

void deliverHostEvents(bool wait) {
  // Returns at once even when asked to wait. waitMessage therefore checks hostEventsCanArrive
  // first; otherwise its loop would spin on an empty queue.
  if (!system().application) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void flushDisplay(bool force) {
  WindowSystem& ws = system();
  if (!ws.application) return;
  uint32_t now = tickCount();
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
  // ms, still too soon.
  if (!force && now - ws.lastFlush < 40) return;
  // Set before the events run, so that a flush called from inside one of them within 40 ms returns
  // instead of nesting.
  ws.lastFlush = now;
  // Input is taken too (its handlers only post messages): input held back
  // here would wait inside the host system for a wake-up that has already
  // been used, and a following wait for a message would sleep on typed keys
  // until the next host event.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---- surfaces ----

void surfaceFill(WindowId window, int x, int y, int width, int height, uint32_t rgb) {
  PlatformWindow* found = findWindow(window);
  if (!found || width <= 0 || height <= 0) return;
  QRect rect(x, y, width, height);
  QPainter painter(&found->surface);
  painter.fillRect(rect, toColor(rgb));
  painter.end();
  showSurfaceChange(*found, rect);
}

void surfaceText(WindowId window, int x, int y, const std::u32string& text, int cellWidth,
                 int cellHeight, uint32_t foreground, uint32_t background) {
  PlatformWindow* found = findWindow(window);
  if (!found || text.empty()) return;
  QRect rect(x, y, static_cast<int>(text.size()) * cellWidth, cellHeight);
  QPainter painter(&found->surface);
  painter.fillRect(rect, toColor(background));
  painter.setFont(consoleQFont());
  painter.setPen(toColor(foreground));
  int baseline = y + QFontMetrics(consoleQFont()).ascent();
  // One glyph per cell keeps every character inside its cell whatever the
  // font's fractional advance.
  for (size_t i = 0; i < text.size(); ++i) {
    // The background fill above has already drawn the spaces.
    if (text[i] == U' ') continue;
    char32_t ch = text[i];
    painter.drawText(QPoint(x + static_cast<int>(i) * cellWidth, baseline),
                     QString::fromUcs4(&ch, 1));
  }
  painter.end();
  showSurfaceChange(*found, rect);
}

void surfaceTextInFont(WindowId window, int x, int y, const std::u32string& text,
                       const FontRequest& request, uint32_t foreground, uint32_t background) {
  PlatformWindow* found = findWindow(window);
  if (!found || text.empty()) return;
  QFont font(QString::fromStdString(request.family));
  font.setPixelSize(request.pixelHeight);
  // Only two weights are drawn: the default 500 and even 600 come out normal, 700 and above bold.
  font.setWeight(request.weight >= 700 ? QFont::Bold : QFont::Normal);
  font.setItalic(request.italic);
  const QString string = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
  QFontMetrics metrics(font);
  // Here the font's own advance sets the width of the background, not a count of cells as in
  // surfaceText.
  QRect rect(x, y, metrics.horizontalAdvance(string), metrics.height());
  QPainter painter(&found->surface);
  painter.fillRect(rect, toColor(background));
  painter.setFont(font);
  painter.setPen(toColor(foreground));
  painter.drawText(QPoint(x, y + metrics.ascent()), string);
  painter.end();
  showSurfaceChange(*found, rect);
}

void surfaceScrollUp(WindowId window, int top, int dy, uint32_t fillRgb) {
  PlatformWindow* found = findWindow(window);
  if (!found || dy <= 0) return;
  QImage& surface = found->surface;
  // With a surface 400 high, top 20 and dy 16, the 364 rows from 36 move to 20 and rows 384 to 399
  // are filled. With dy 500 nothing is left to move, and the fill starts at top.
  int height = surface.height() - top - dy;
  if (height > 0) {
    // A separate copy, because source and target rows overlap. The block ends its painter before
    // the next one opens, as an image takes one painter at a time.
    QImage moved = surface.copy(0, top + dy, surface.width(), height);
    QPainter painter(&surface);
    painter.drawImage(0, top, moved);
  }
  QPainter painter(&surface);
  painter.fillRect(QRect(0, std::max(top, surface.height() - dy), surface.width(), dy),
                   toColor(fillRgb));
  painter.end();
  showSurfaceChange(*found, surface.rect());
}

namespace {

// Draws on a window's surface and shows the change.
template <typename Paint>
void paintSurface(WindowId window, const QRect& changed, Paint paint) {
  PlatformWindow* found = findWindow(window);
  if (!found) return;
  QPainter painter(&found->surface);
  paint(painter);
  painter.end();
  // Normalized because a line may run leftwards or upwards, and a pixel wider on each side so that
  // edge pixels are repainted too.
  showSurfaceChange(*found, changed.normalized().adjusted(-1, -1, 1, 1));
}

}  // namespace

void surfaceFrame(WindowId window, int x1, int y1, int x2, int y2, uint32_t rgb) {
  if (x2 <= x1 || y2 <= y1) return;
  QRect rect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
  paintSurface(window, rect, [&](QPainter& painter) {
    painter.setPen(QPen(toColor(rgb), 1));
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height.
    // For x1 10 and x2 20 the shortened rectangle puts the outline on columns 10 to 19.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  });
}

void surfaceLine(WindowId window, int x1, int y1, int x2, int y2, uint32_t rgb, bool dotted) {
  paintSurface(window, QRect(QPoint(x1, y1), QPoint(x2, y2)), [&](QPainter& painter) {
    painter.setPen(QPen(toColor(rgb), 1, dotted ? Qt::DotLine : Qt::SolidLine));
    painter.drawLine(x1, y1, x2, y2);
  });
}

void surfaceRoundRect(WindowId window, int x1, int y1, int x2, int y2, int corner, uint32_t rgb) {
  QRect rect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
  paintSurface(window, rect, [&](QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(toColor(rgb));
    // corner is the full width of the rounding, so 10 gives a radius of 5.
    painter.drawRoundedRect(rect, corner / 2.0, corner / 2.0);
  });
}

void surfaceInvert(WindowId window, int x, int y, int width, int height) {
  PlatformWindow* found = findWindow(window);
  if (!found || width <= 0 || height <= 0) return;
  // The loop writes straight into the image's memory, so the rectangle must be cut to the surface.
  // One wholly outside becomes empty and the loop does not run.
  QRect rect = QRect(x, y, width, height).intersected(found->surface.rect());
  for (int row = rect.top(); row <= rect.bottom(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(found->surface.scanLine(row));
    // Flips red, green and blue and leaves the top byte: 0x112233 becomes 0xEEDDCC, and a second
    // call brings it back.
    for (int col = rect.left(); col <= rect.right(); ++col) line[col] ^= 0x00FFFFFF;
  }
  showSurfaceChange(*found, rect);
}

void surfacePaint(WindowId window, int x, int y, int width, int height,
                  const std::function<void(QPainter&)>& paint) {
  if (width <= 0 || height <= 0) return;
  // The rectangle says what to repaint and does not clip: anything painted outside it stays on the
  // surface but is not marked for showing.
  paintSurface(window, QRect(x, y, width, height), [&](QPainter& painter) { paint(painter); });
}

uint32_t surfacePixel(WindowId window, int x, int y) {
  PlatformWindow* found = findWindow(window);
  // Unknown windows and points outside the surface give 0, the same as a black pixel.
  if (!found || !found->surface.rect().contains(x, y)) return 0;
  return found->surface.pixel(x, y) & 0xFFFFFF;
}

namespace {

// The one caret's window, 0 for none, and whether it is in the visible half of its blink. Its
// rectangle is kept in the PlatformWindow, and nothing here draws it into the surface.
struct CaretState {
  WindowId window = 0;
  bool phase = true;
  QTimer* blink = nullptr;
};

CaretState& caretState() {
  static CaretState state;
  return state;
}

void updateCaretWindow() {
  PlatformWindow* found = findWindow(caretState().window);
  if (found && found->frame) found->frame->client()->update(found->caret.adjusted(-1, -1, 1, 1));
}

}  // namespace

bool caretPhaseOn() { return caretState().phase; }

void showCaret(WindowId window, int x, int y, int width, int height) {
  // Takes the old caret away first, even from another window. An unknown window or an empty size
  // therefore just leaves no caret.
  hideCaret();
  PlatformWindow* found = findWindow(window);
  if (!found || width <= 0 || height <= 0) return;
  CaretState& caret = caretState();
  caret.window = window;
  // A caret that has just moved starts visible, and starting the timer again gives it a full 500
  // ms before the first blink.
  caret.phase = true;
  found->caret = QRect(x, y, width, height);
  if (displayTakesInput()) {
    if (!caret.blink) {
      caret.blink = new QTimer;
      QObject::connect(caret.blink, &QTimer::timeout, [] {
        caretState().phase = !caretState().phase;
        updateCaretWindow();
      });
    }
    caret.blink->start(500);
  }
  updateCaretWindow();
}

void hideCaret() {
  CaretState& caret = caretState();
  if (caret.blink) caret.blink->stop();
  PlatformWindow* found = findWindow(caret.window);
  if (found) {
    // Must come before the rectangle and the window id are cleared, since it reads both. The
    // repaint is only queued here, so by the time it runs the caret is gone.
    updateCaretWindow();
    found->caret = QRect();
  }
  caret.window = 0;
}

void setPointerShape(int shape) {
  VirtualScreen* screen = system().screen;
  if (!screen) return;
  // Hiding and shape are remembered apart: after 15, a call with 2 changes nothing on screen, and
  // 14 then shows the hourglass.
  static bool hidden = false;
  static Qt::CursorShape current = Qt::ArrowCursor;
  switch (shape) {
    case 1: current = Qt::CrossCursor; break;
    case 2: current = Qt::WaitCursor; break;
    case 3: current = Qt::PointingHandCursor; break;  // Finger
    case 4: current = Qt::OpenHandCursor; break;      // Hand
    case 5: current = Qt::ClosedHandCursor; break;    // Another
    case 6: current = Qt::WhatsThisCursor; break;     // Help
    case 7: current = Qt::IBeamCursor; break;
    case 8: current = Qt::CrossCursor; break;          // Box
    case 9:                                            // Check
    case 10:                                           // Radio
    case 11: current = Qt::PointingHandCursor; break;  // Money
    case 12: current = Qt::SizeFDiagCursor; break;     // Size
    case 13: current = Qt::SizeAllCursor; break;       // Move
    case 14: hidden = false; break;
    case 15: hidden = true; break;
    default: current = Qt::ArrowCursor; break;
  }
  screen->setCursor(hidden ? Qt::BlankCursor : current);
}

void beep() {
  if (system().application) QApplication::beep();
}

// ---- screenshots ----

bool saveScreenshot(const std::string& path) {
  WindowSystem& ws = system();
  if (!ws.screen) return false;
  // Input too, for the reason flushDisplay gives.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return ws.screen->grab().toImage().save(QString::fromStdString(path), "PNG");
}

std::string numberedScreenshotPath(const std::string& path, int number) {
  const size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  // A dot in a directory name is no extension: "out.d/shot" with number 1 gives "out.d/shot-1".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
  return path.substr(0, dot) + "-" + std::to_string(number) + path.substr(dot);
}

void saveRequestedScreenshot() {
  const char* path = std::getenv("QUORIX_SCREENSHOT");
  if (!path || !*path || !windowSystemStarted()) return;
  // Numbered, so that the picture at the end does not replace the one
  // taken at a key wait.
  static int taken = 0;
  // The number is used up even when the picture cannot be written, so the next one gets a new
  // name.
  const std::string numbered = numberedScreenshotPath(path, ++taken);
  if (!saveScreenshot(numbered))
    std::fprintf(stderr, "quorix: cannot write the screenshot %s\n", numbered.c_str());
}

}  // namespace quorix::platform
