// A dialog on the virtual screen: a framed child of the screen with a
// caption, run modally by a local event loop (for platform code only).
#pragma once
#include <QEventLoop>
#include <QWidget>

#include "platform/dialog_units.h"
#include "platform/window_system.h"

namespace quorix::platform {

class ModalFrame : public QWidget {
 public:
  explicit ModalFrame(const QString& caption);
  // The area below the caption where the dialog puts its controls.
  QWidget* content() const { return content_; }
  // Sizes the frame around a content of `size` pixels.
  void setContentSize(const QSize& size);
  // Dialog layouts place the frame's top-left corner.
  void centreOnScreen();
  // Shows the frame and runs until done(); the windows beneath take no input.
  int exec(QWidget* focus = nullptr);
  void done(int result);
  // Modeless use: shown without a loop.
  void showModeless();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  QWidget* content_;
  QEventLoop* loop_ = nullptr;
  int result_ = 0;
};

}  // namespace quorix::platform
