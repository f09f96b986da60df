/*
 * Paints pictures and recorded charts with a QPainter, into a console's window or onto a printed
 * page. What is to be kept becomes a DrawObject on the record, whose hook owns or shares the
 * decoded image or the recording and paints from it at each repaint. Window painting goes through
 * paintWindow; a kept object is handed to addObject instead of being painted here.
 */
#include "ui/painted_objects.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <memory>
#include <string>
#include <utility>

#include "platform/picture_image.h"
#include "platform/print_job.h"
#include "platform/window_system.h"
#include "ui/console_drawing.h"
#include "ui/window_console_view.h"

namespace quorix {
namespace {

// The resolution pictures are made for; a page scales by its own over
// this, so that a picture keeps its size in inches.
constexpr int kDisplayDotsPerInch = 96;

// A record whose view is null or no WindowConsoleView has no window here, so paint is not run at
// all.
void paintWindow(const ConsoleRecord& record, const std::function<void(QPainter&)>& paint) {
  auto* view = dynamic_cast<WindowConsoleView*>(record.view);
  if (!view) return;
  int width = 0, height = 0;
  platform::clientSize(view->window(), width, height);
  platform::surfacePaint(view->window(), 0, 0, width, height, paint);
}

class PictureHook : public DrawObjectHook {
 public:
  explicit PictureHook(QImage image) : image_(std::move(image)) {}
  void repaint(const ConsoleRecord& record, const DrawObject& object) override {
    paintWindow(record, [&](QPainter& p) { p.drawImage(object.x1, object.y1, image_); });
  }
  bool bounds(const ConsoleRecord&, const DrawObject& object, int& x1, int& y1, int& x2,
              int& y2) const override {
    x1 = object.x1, y1 = object.y1, x2 = object.x2, y2 = object.y2;
    return true;
  }
  void released(const DrawObject&) override {}
  std::string describe(const DrawObject& object) const override {
    return std::to_string(object.x1) + "," + std::to_string(object.y1) + " " +
           std::to_string(image_.width()) + "x" + std::to_string(image_.height());
  }

 private:
  const QImage image_;
};

class ChartHook : public DrawObjectHook {
 public:
  explicit ChartHook(std::shared_ptr<const QPicture> chart) : chart_(std::move(chart)) {}
  void repaint(const ConsoleRecord& record, const DrawObject&) override {
    paintWindow(record, [&](QPainter& p) { p.drawPicture(0, 0, *chart_); });
  }
  // False means that a chart has no bounds to give; the four outputs are left untouched.
  bool bounds(const ConsoleRecord&, const DrawObject&, int&, int&, int&, int&) const override {
    return false;
  }
  void released(const DrawObject&) override {}
  std::string describe(const DrawObject&) const override { return "chart"; }

 private:
  std::shared_ptr<const QPicture> chart_;
};

}  // namespace

void pictureCellSize(const ConsoleRecord& record, int width, int height, int& rows, int& cols) {
  // A cell size of zero counts as 1, which keeps the divisions below defined. Adding the cell size
  // less one rounds up: 33 pixels in cells of 16 give (33 + 15) / 16 = 3 rows, 32 pixels give 2.
  const int cw = record.cellWidth > 0 ? record.cellWidth : 1;
  const int ch = record.cellHeight > 0 ? record.cellHeight : 1;
  rows = (height + ch - 1) / ch;
  cols = (width + cw - 1) / cw;
}

void drawPictureObject(ConsoleRecord& record, const uint8_t* block, int x, int y, bool keep,
                       uint32_t ink, uint32_t paper) {
  QImage image = platform::pictureImage(block, ink, paper);
  if (!keep) {
    paintWindow(record, [&](QPainter& p) { p.drawImage(x, y, image); });
    return;
  }
  DrawObject object;
  object.kind = kDrawPicture;
  object.x1 = x, object.y1 = y;
  // The size must be read before the next line moves the image into the hook. x2 and y2 lie one
  // past the last pixel: x 10 and width 5 give x2 = 15.
  object.x2 = x + image.width(), object.y2 = y + image.height();
  object.hook = std::make_shared<PictureHook>(std::move(image));
  addObject(record, std::move(object));
}

void printPictureBlock(platform::PrintJob& job, const uint8_t* block, int x, int y, uint32_t ink,
                       uint32_t paper) {
  const QImage image = platform::pictureImage(block, ink, paper);
  // Multiplying before dividing keeps the precision: 50 pixels at 300 dots per inch give 15000 /
  // 96 = 156, where 300 / 96 taken first would give only 150.
  const int width = image.width() * job.dotsPerInchX() / kDisplayDotsPerInch;
  const int height = image.height() * job.dotsPerInchY() / kDisplayDotsPerInch;
  job.paint([&](QPainter& p) { p.drawImage(QRect(x, y, width, height), image); });
}

void drawChartObject(ConsoleRecord& record, const std::function<void(QPainter&)>& paint) {
  auto chart = std::make_shared<QPicture>();
  // Text needs fonts, which a run without windows has only this way.
  if (platform::ensurePaintingApplication()) {
    // The painter's destruction at the end of this block finishes the recording, so it must come
    // before the chart goes to its hook. Without a painting application the recording stays empty,
    // and the object is added all the same.
    QPainter painter(chart.get());
    paint(painter);
  }
  DrawObject object;
  object.kind = kDrawMetafile;
  object.hook = std::make_shared<ChartHook>(std::move(chart));
  addObject(record, std::move(object));
}

}  // namespace quorix
