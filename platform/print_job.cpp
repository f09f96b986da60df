#include "platform/print_job.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdlib>

namespace quorix::platform {

namespace {

QtMessageHandler gPreviousHandler = nullptr;

// A run without windows keeps standard error for its own errors: Qt's
// notes about the offscreen session are dropped.
void dropQtNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  if (gPreviousHandler) gPreviousHandler(type, context, message);
}

// Each job of a run gets its own file: a later job does not overwrite
// the pages of an earlier one. The first takes the path, the next
// NAME-2.pdf, NAME-3.pdf and so on.
QString pdfPathOfJob(const QString& path) {
  static int jobs = 0;
  ++jobs;
  if (jobs == 1) return path;
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString number = QStringLiteral("-%1").arg(jobs);
  if (dot > slash + 1) return path.left(dot) + number + path.mid(dot);
  return path + number;
}

// Painting needs a GUI application. A run without windows has none: it
// gets one on the offscreen platform, so that printing opens no window.
bool ensureGuiApplication() {
  if (QCoreApplication::instance())
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  static int argc = 3;
  static char name[] = "quorix";
  static char platformOption[] = "-platform";
  static char offscreen[] = "offscreen";
  static char* argv[] = {name, platformOption, offscreen, nullptr};
  gPreviousHandler = qInstallMessageHandler(dropQtNotes);
  // Kept for the whole process, like the window system's application.
  new QGuiApplication(argc, argv);
  return true;
}

class PainterJob : public PrintJob {
 public:
  // `device` is kept alive by the owner and outlives the painter.
  explicit PainterJob(QPagedPaintDevice* device) : device_(device) {}
  ~PainterJob() override { end(); }
  bool begin() { return painter_.begin(device_); }
  int dotsPerInchY() const override { return device_->logicalDpiY(); }
  int dotsPerInchX() const override { return device_->logicalDpiX(); }
  void paint(const std::function<void(QPainter&)>& fn) override {
    if (!painter_.isActive()) return;
    painter_.save();
    fn(painter_);
    painter_.restore();
  }
  int pageWidth() const override { return device_->width(); }
  int pageHeight() const override { return device_->height(); }
  void selectTextFont(int height, int& lineHeight, int& charWidth) override {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(height > 0 ? height : 1);
    painter_.setFont(font);
    QFontMetrics metrics(font, device_);
    ascent_ = metrics.ascent();
    lineHeight = metrics.height() + metrics.leading();
    charWidth = metrics.averageCharWidth();
  }
  void drawText(int x, int y, const std::string& text) override {
    if (!painter_.isActive()) return;
    painter_.drawText(x, y + ascent_,
                      QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
  }
  bool newPage() override { return painter_.isActive() && device_->newPage(); }
  void end() override {
    if (painter_.isActive()) painter_.end();
  }

 private:
  QPagedPaintDevice* device_;
  QPainter painter_;
  int ascent_ = 0;
};

class PdfJob : public PainterJob {
 public:
  PdfJob(const QString& path, const QString& name) : PainterJob(&writer_), writer_(path) {
    writer_.setTitle(name);
    writer_.setResolution(300);
    writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
  }
  ~PdfJob() override { end(); }

 private:
  QPdfWriter writer_;
};

class PrinterJob : public PainterJob {
 public:
  PrinterJob(const QPrinterInfo& info, const QString& name)
      : PainterJob(&printer_), printer_(info, QPrinter::HighResolution) {
    printer_.setDocName(name);
    printer_.setFullPage(true);
  }
  ~PrinterJob() override { end(); }

 private:
  QPrinter printer_;
};

}  // namespace

bool ensurePaintingApplication() { return ensureGuiApplication(); }

std::unique_ptr<PrintJob> startPrintJob(const std::string& name, std::string& error) {
  if (!ensureGuiApplication()) {
    error = "no application to paint with";
    return nullptr;
  }
  const QString docName = QString::fromStdString(name);
  const char* pdf = std::getenv(kPrintPdfSetting);
  QPrinterInfo printer;
  if (!(pdf && *pdf)) printer = QPrinterInfo::defaultPrinter();
  std::unique_ptr<PainterJob> job;
  if (!printer.isNull()) {
    job = std::make_unique<PrinterJob>(printer, docName);
  } else {
    job = std::make_unique<PdfJob>(
        pdfPathOfJob(QString::fromLocal8Bit(pdf && *pdf ? pdf : kDefaultPrintPdf)), docName);
  }
  if (!job->begin()) {
    error = "the print job cannot start";
    return nullptr;
  }
  return job;
}

}  // namespace quorix::platform
