/*
 * Shows one progress dialog at a time, kept in a function-local static. Opening replaces an
 * earlier dialog, setProgress hands its numbers to the panel and forces a paint, and the paint
 * derives bar and percentage from them. Without an open dialog setProgress does nothing.
 */
#include "platform/progress_dialog.h"

#include <QPainter>
#include <memory>

#include "platform/modal_frame.h"
#include "platform/window_system.h"

namespace quorix::platform {
namespace {

const QColor kBarColor(215, 95, 15);

// QRect's right and bottom are inclusive, so the one-pixel strips lie inside r.
void frameRect(QPainter& painter, const QRect& r) {
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
}

class ProgressPanel : public QWidget {
 public:
  explicit ProgressPanel(QWidget* parent) : QWidget(parent) {}
  long value = 0;
  long total = 1;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The frame's rectangle (9, 29)-(377, 50) excludes its right and bottom
    // edges; the full bar reaches one pixel past it, to x = 377.
    frameRect(painter, QRect(QPoint(9, 29), QPoint(376, 49)));
    // The end is exclusive. For 50 of 200, 0.25 * 369 truncates to 92, so end is 101 and x = 10 to
    // 100 is filled.
    int end = progressBarEnd(value, total);
    if (end > 10) painter.fillRect(QRect(QPoint(10, 30), QPoint(end - 1, 48)), kBarColor);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(182, 32 + painter.fontMetrics().ascent()),
                     QString::asprintf("%d%%", progressPercent(value, total)));
  }
};

struct ProgressDialog {
  std::unique_ptr<ModalFrame> frame;
  // Borrowed: the panel is a child of the frame's content widget, and Qt deletes it with its
  // parent.
  ProgressPanel* panel = nullptr;
};

ProgressDialog& dialog() {
  static ProgressDialog instance;
  return instance;
}

}  // namespace

int progressBarEnd(long value, long total) {
  if (total <= 0) return 9;
  double share = static_cast<double>(value) / static_cast<double>(total);
  // Clamping keeps the result between 9 and 378.
  share = share < 0 ? 0 : share > 1 ? 1 : share;
  return 9 + static_cast<int>(share * 369);
}

int progressPercent(long value, long total) {
  if (total <= 0) return 0;
  // The fraction is cut off, so 2 of 3 gives 66.
  return static_cast<int>(static_cast<double>(value) / static_cast<double>(total) * 100);
}

void openProgressDialog(const std::string& caption, int x, int y) {
  closeProgressDialog();
  ProgressDialog& d = dialog();
  d.frame = std::make_unique<ModalFrame>(QString::fromStdString(caption));
  d.frame->setContentSize(QSize(dialogUnitsX(192), dialogUnitsY(48)));
  d.frame->move(x, y);
  d.panel = new ProgressPanel(d.frame->content());
  d.panel->setGeometry(d.frame->content()->rect());
  d.frame->showModeless();
  flushDisplay(true);
}

bool progressDialogOpen() { return dialog().frame != nullptr; }

void setProgress(long value, long total) {
  ProgressDialog& d = dialog();
  if (!d.panel) return;
  d.panel->value = value;
  d.panel->total = total;
  // repaint draws immediately, while update would wait for an event loop that a long operation may
  // not reach.
  d.panel->repaint();
  flushDisplay();
}

void closeProgressDialog() {
  ProgressDialog& d = dialog();
  // Cleared before the frame goes, so the pointer does not outlive the panel.
  d.panel = nullptr;
  d.frame.reset();
}

}  // namespace quorix::platform
