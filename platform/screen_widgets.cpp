/*
 * Draws the virtual screen's windows and turns host input into messages on the program's queue.
 * Keys, client clicks and close requests are packed and posted, not carried out here, and they are
 * dropped while modalDepth is above zero. The frame paints border and caption, while the client
 * surface copies its pixels from the window's image and lays the caret over them. clientRectOf is
 * the base of the layout: placeClient puts the menu bar, scroll bars and client surface around the
 * rectangle it returns.
 */
#include "platform/screen_widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt_fonts.h"
#include "platform/virtual_keys.h"
#include "platform/window_scroll_bars.h"

namespace quorix::platform {
namespace {

const QColor kDesktop(0, 128, 128);
const QColor kCaption(0, 0, 128);
const QColor kCaptionText(255, 255, 255);
const QColor kFace(192, 192, 192);

// The virtual key of a Qt key, or 0 for keys that only type characters.
int virtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backspace: return kVkBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kVkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kVkReturn;
    case Qt::Key_Escape: return kVkEscape;
    case Qt::Key_Space: return kVkSpace;
    case Qt::Key_PageUp: return kVkPrior;
    case Qt::Key_PageDown: return kVkNext;
    case Qt::Key_End: return kVkEnd;
    case Qt::Key_Home: return kVkHome;
    case Qt::Key_Left: return kVkLeft;
    case Qt::Key_Up: return kVkUp;
    case Qt::Key_Right: return kVkRight;
    case Qt::Key_Down: return kVkDown;
    case Qt::Key_Insert: return kVkInsert;
    case Qt::Key_Delete: return kVkDelete;
    // An asterisk from the main keyboard gets this key too; kKeyPad in the modifiers tells the two
    // apart.
    case Qt::Key_Asterisk: return kVkMultiply;
    default: break;
  }
  // Qt numbers these keys consecutively, so the offset carries over: F5 becomes kVkF1 + 4. Letters
  // and digits below work the same way and give the upper-case ASCII code whatever Shift says.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F16) return kVkF1 + (qtKey - Qt::Key_F1);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  return 0;
}

// The character a key types, as Unicode, or -1.
int typedCharacter(QKeyEvent* event, int modifiers) {
  int key = event->key();
  // These keys are settled before Ctrl is looked at, so Ctrl with Backspace still types 8.
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return '\r';
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    default: break;
  }
  // Ctrl with a letter types the control character of the letter.
  if ((modifiers & kKeyCtrl) && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
  // Other Ctrl combinations type nothing but can still go out as keys: Ctrl+5 has the virtual key
  // '5' and character -1.
  if (modifiers & kKeyCtrl) return -1;
  QString text = event->text();
  if (text.isEmpty()) return -1;
  // toUcs4 joins surrogate pairs, so a character beyond 16 bits arrives whole. Only the first
  // character of the text is used.
  char32_t ch = text.toUcs4().value(0);
  return ch >= 0x20 && ch != 0x7F ? static_cast<int>(ch) : -1;
}

}  // namespace

// ---- virtual screen ----

VirtualScreen::VirtualScreen(const FrameMetrics& metrics) {
  setFixedSize(metrics.screenWidth, metrics.screenHeight);
  setAutoFillBackground(false);
  setFocusPolicy(Qt::NoFocus);
}

void VirtualScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kDesktop);
}

void VirtualScreen::closeEvent(QCloseEvent* event) {
  // The host's close button is the main window's system Close command; the
  // program decides, at its next look at the queue.
  event->ignore();
  // The event is already refused at this point, so during a modal dialog the click on the close
  // button has no effect.
  if (modalDepth() > 0) return;
  if (WindowId main = mainWindow())
    postMessage(main, kWmSysCommand, kScClose, 0);
  else
    postMessage(0, kWmQuit, 0, 0);
}

// ---- frames ----

QRect clientRectIn(const QSize& outer, const WindowStyle& style) {
  const FrameMetrics& m = frameMetrics();
  // With a border of 1 and a caption of 20, an outer size of 100 by 80 gives a client area at (1,
  // 21) of 98 by 58. A frame too small for its borders gives zero, not a negative size.
  int top = m.border + (style.caption ? m.captionHeight : 0);
  return QRect(m.border, top, std::max(0, outer.width() - 2 * m.border),
               std::max(0, outer.height() - top - m.border));
}

QRect systemMenuBox(const QRect& outer) {
  // Painting and hit testing both use this square, so a change here moves the drawn box and its
  // clickable area together.
  const FrameMetrics& m = frameMetrics();
  return QRect(outer.x() + m.border, outer.y() + m.border, m.captionHeight, m.captionHeight);
}

void paintWindowFrame(QPainter& painter, const QRect& outer, const QString& title,
                      const WindowStyle& style) {
  const FrameMetrics& m = frameMetrics();
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
  // reduction.
  painter.drawRect(outer.adjusted(0, 0, -1, -1));
  if (!style.caption) return;
  QRect bar(outer.x() + m.border, outer.y() + m.border, outer.width() - 2 * m.border,
            m.captionHeight);
  painter.fillRect(bar, kCaption);
  painter.setPen(Qt::black);
  // This line takes the bar's bottom row, which is why the boxes and the title below are one pixel
  // shorter.
  painter.drawLine(bar.bottomLeft(), bar.bottomRight());
  // left and right enclose the room for the title, right being exclusive. Each box that is drawn
  // moves its side inwards, so the title is centred in what remains.
  int left = bar.left();
  int right = bar.right() + 1;
  if (style.systemMenu) {
    QRect box = systemMenuBox(outer).adjusted(0, 0, 0, -1);
    painter.fillRect(box, kFace);
    painter.setPen(Qt::black);
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.fillRect(QRect(box.x() + 4, box.center().y() - 1, box.width() - 8, 3), Qt::white);
    // The outline covers the same pixels as the white fill, since drawRect adds one to width and
    // height.
    painter.drawRect(QRect(box.x() + 4, box.center().y() - 1, box.width() - 9, 2));
    left = box.right() + 1;
  }
  if (style.minimizeBox) {
    QRect box(right - m.captionHeight, bar.top(), m.captionHeight, m.captionHeight - 1);
    painter.fillRect(box, kFace);
    painter.setPen(Qt::black);
    painter.drawLine(box.topLeft(), box.bottomLeft());
    QPolygon arrow;
    arrow << QPoint(box.center().x() - 4, box.center().y() - 2)
          << QPoint(box.center().x() + 4, box.center().y() - 2)
          << QPoint(box.center().x(), box.center().y() + 2);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow);
    painter.setBrush(Qt::NoBrush);
    right = box.left();
  }
  painter.setPen(kCaptionText);
  painter.setFont(dialogQFont());
  painter.drawText(QRect(left, bar.top(), right - left, bar.height() - 1), Qt::AlignCenter, title);
}

// The surface is a child of the frame, so Qt deletes it with the frame. The window is only
// borrowed and must outlive both widgets.
WindowFrame::WindowFrame(QWidget* parent, PlatformWindow* window)
    : QWidget(parent), window_(window), client_(new ClientSurface(this, window)) {
  setFocusPolicy(Qt::NoFocus);
}

QRect clientRectOf(const PlatformWindow& window) {
  QRect client = clientRectIn(QSize(window.outer.width, window.outer.height), window.style);
  // setTop moves the upper edge and keeps the bottom one, so the height shrinks by the menu bar's
  // height.
  if (window.menuBar) client.setTop(client.top() + window.menuBar->sizeHint().height());
  const int bar = scrollBarThickness();
  if (window.scrollBars[0]) client.setHeight(std::max(0, client.height() - bar));
  if (window.scrollBars[1]) client.setWidth(std::max(0, client.width() - bar));
  return client;
}

void WindowFrame::placeClient() {
  // The bars go into the strips that clientRectOf has left free, so this has to run again after
  // the size, the menu bar or a scroll bar changes. Where both scroll bars are present, the corner
  // between them belongs to neither.
  const QRect client = clientRectOf(*window_);
  if (window_->menuBar) {
    const int height = window_->menuBar->sizeHint().height();
    window_->menuBar->setGeometry(client.x(), client.y() - height, client.width(), height);
  }
  const int bar = scrollBarThickness();
  if (QWidget* across = window_->scrollBars[0])
    across->setGeometry(client.x(), client.y() + client.height(), client.width(), bar);
  if (QWidget* down = window_->scrollBars[1])
    down->setGeometry(client.x() + client.width(), client.y(), bar, client.height());
  client_->setGeometry(client);
}

void WindowFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintWindowFrame(painter, rect(), QString::fromStdString(window_->title), window_->style);
}

void WindowFrame::mousePressEvent(QMouseEvent* event) {
  if (modalDepth() > 0 || !window_->style.caption || !window_->style.systemMenu) return;
  if (systemMenuBox(rect()).contains(event->position().toPoint())) openSystemMenu();
}

void WindowFrame::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click on the system-menu box closes, as it always has.
  if (modalDepth() > 0 || !window_->style.systemMenu) return;
  if (systemMenuBox(rect()).contains(event->position().toPoint()))
    postMessage(window_->id, kWmSysCommand, kScClose, 0);
}

void WindowFrame::openSystemMenu() {
  QMenu menu(this);
  menu.setFont(dialogQFont());
  QAction* close = menu.addAction(QStringLiteral("&Close\tAlt+F4"));
  // Copied before exec, whose nested event loop can run other handlers; afterwards only the id is
  // needed. A dismissed menu returns null and posts nothing.
  WindowId id = window_->id;
  QPoint at = mapToGlobal(systemMenuBox(rect()).bottomLeft() + QPoint(0, 1));
  if (menu.exec(at) == close) postMessage(id, kWmSysCommand, kScClose, 0);
}

// ---- client surfaces ----

ClientSurface::ClientSurface(QWidget* parent, PlatformWindow* window)
    : QWidget(parent), window_(window) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt does not clear the background for an opaque widget, so paintEvent has to cover the exposed
  // area from the surface image.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect().topLeft(), window_->surface, event->rect());
  // The caret is not part of the surface: what lies under it stays intact.
  if (!window_->caret.isEmpty() && caretPhaseOn()) {
    // The inversion works on a copy, so the blink's other half shows the original pixels again.
    QImage under = window_->surface.copy(window_->caret);
    under.invertPixels();
    painter.drawImage(window_->caret.topLeft(), under);
  }
}

void ClientSurface::keyPressEvent(QKeyEvent* event) {
  if (modalDepth() > 0) return;
  int modifiers = 0;
  Qt::KeyboardModifiers qt = event->modifiers();
  if (qt & Qt::ShiftModifier) modifiers |= kKeyShift;
  if (qt & Qt::ControlModifier) modifiers |= kKeyCtrl;
  if (qt & Qt::AltModifier) modifiers |= kKeyAlt;
  if (qt & Qt::KeypadModifier) modifiers |= kKeyPad;
  // Alt+F4 becomes the close command and is not delivered as a key as well.
  if ((modifiers & kKeyAlt) && event->key() == Qt::Key_F4) {
    postMessage(window_->id, kWmSysCommand, kScClose, 0);
    return;
  }
  int vk = virtualKeyOf(event->key());
  int ch = typedCharacter(event, modifiers);
  // Shift pressed alone has neither a virtual key nor a character and is dropped. A letter such as
  // é has no virtual key here but goes out with its character.
  if (vk == 0 && ch < 0) return;
  postMessage(window_->id, kWmKeyDown, static_cast<uintptr_t>(vk), keyLParam(modifiers, ch));
}

void ClientSurface::postMouse(unsigned message, QMouseEvent* event) {
  if (modalDepth() > 0) return;
  // The position is relative to the client surface, so the program gets client coordinates.
  QPoint p = event->position().toPoint();
  postMessage(window_->id, message, 0, pointLParam(p.x(), p.y()));
}

void ClientSurface::mousePressEvent(QMouseEvent* event) {
  setFocus();
  switch (event->button()) {
    case Qt::LeftButton: postMouse(kWmLButtonDown, event); break;
    case Qt::RightButton: postMouse(kWmRButtonDown, event); break;
    case Qt::MiddleButton: postMouse(kWmMButtonDown, event); break;
    default: break;
  }
}

// Qt keeps sending mouse events to the pressed widget until the release, so the posted point can
// lie outside the client area.
void ClientSurface::mouseReleaseEvent(QMouseEvent* event) {
  switch (event->button()) {
    case Qt::LeftButton: postMouse(kWmLButtonUp, event); break;
    case Qt::RightButton: postMouse(kWmRButtonUp, event); break;
    case Qt::MiddleButton: postMouse(kWmMButtonUp, event); break;
    default: break;
  }
}

// Qt sends this event in place of the second press, so the program sees down, up, double click,
// up.
void ClientSurface::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) postMouse(kWmLButtonDblClk, event);
}

}  // namespace quorix::platform
