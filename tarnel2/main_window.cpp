/*
 * Shows the link's status lines and drives the server from Qt's event loop. A readable descriptor
 * makes LinkWindow call the server's handle(), repaint the status area and queue a new watch(),
 * which builds the notifiers again from the descriptors the server then reports. The server is
 * held by reference and must outlive the window.
 */
#include "tarnel2/main_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "tarnel2/stop_signals.h"

namespace quorix {

namespace {

class StatusArea : public QWidget {
 public:
  explicit StatusArea(std::function<std::vector<StatusLine>()> lines) : lines_(std::move(lines)) {
    setMinimumSize(640, 370);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int ascent = painter.fontMetrics().ascent();
    // The lines are fetched afresh at each paint, so update() is enough to show a change. drawText
    // takes a baseline while y is the top of the line: y 20 with an ascent of 12 draws at 32.
    for (const StatusLine& line : lines_())
      painter.drawText(1, line.y + ascent, QString::fromStdString(line.text));
  }

 private:
  std::function<std::vector<StatusLine>()> lines_;
};

class LinkWindow : public QWidget {
 public:
  LinkWindow(LinkServer& server, std::function<std::vector<StatusLine>()> lines)
      : server_(server), area_(new StatusArea(std::move(lines))) {
    setWindowTitle("SQL Ombrelux");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* menus = new QMenuBar(this);
    QMenu* system = menus->addMenu("&System");
    QAction* about = system->addAction("A&bout Vandrel SQL Ombrelux...");
    connect(about, &QAction::triggered, this, [this] {
      QMessageBox::about(this, "About", "Microsoft Windows\nVandrel SQL Ombrelux\nVersion 1.0");
    });
    layout->setMenuBar(menus);
    // The area was made without a parent; adding it to the layout gives it to this window, which
    // then deletes it.
    layout->addWidget(area_);
    watch();
  }

 private:
  // The descriptors change with every conversation; the notifiers follow.
  void watch() {
    notifiers_.clear();
    for (int fd : server_.watchedFds()) {
      auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
      connect(notifier.get(), &QSocketNotifier::activated, this, [this, fd] {
        server_.handle(fd);
        area_->update();
        // Rebuilt after the event returns: the sending notifier may go.
        QMetaObject::invokeMethod(
            this, [this] { watch(); }, Qt::QueuedConnection);
        // Until the queued watch() runs, no old notifier may fire, since handle() may have changed
        // the set of descriptors. Input arriving meanwhile stays readable and wakes the new
        // notifiers.
        for (auto& each : notifiers_) each->setEnabled(false);
      });
      notifiers_.push_back(std::move(notifier));
    }
  }

  LinkServer& server_;
  StatusArea* area_;
  std::vector<std::unique_ptr<QSocketNotifier>> notifiers_;
};

}  // namespace

int runWindow(int& argc, char** argv, LinkServer& server,
              const std::function<std::vector<StatusLine>()>& lines) {
  // Widgets need the application to exist first. Declared in this order, the stop notifier and the
  // window are destroyed before it.
  QApplication application(argc, argv);
  LinkWindow window(server, lines);
  // A stop signal closes the window as the user would.
  std::unique_ptr<QSocketNotifier> stop;
  if (const int fd = stopSignalFd(); fd >= 0) {
    stop = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(stop.get(), &QSocketNotifier::activated, &application,
                     [] { QApplication::quit(); });
  }
  window.show();
  return application.exec();
}

}  // namespace quorix
