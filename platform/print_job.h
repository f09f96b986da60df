// A print job: pages of fixed-pitch text drawn at device positions. It
// goes to a PDF file when QUORIX_PRINT_PDF names one or when the system
// has no printer (then to print.pdf in the working directory), and to the
// default printer otherwise. Later jobs of a run go to NAME-2.pdf,
// NAME-3.pdf and so on.
#pragma once
#include <functional>
#include <memory>
#include <string>

class QPainter;

namespace quorix::platform {

constexpr const char* kPrintPdfSetting = "QUORIX_PRINT_PDF";
constexpr const char* kDefaultPrintPdf = "print.pdf";

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // Device units per inch, vertically.
  virtual int dotsPerInchY() const = 0;
  virtual int dotsPerInchX() const { return dotsPerInchY(); }
  // Free painting on the page in device units (pictures, charts).
  virtual void paint(const std::function<void(QPainter&)>&) {}
  // The page's size in device units.
  virtual int pageWidth() const = 0;
  virtual int pageHeight() const = 0;
  // Selects a fixed-pitch text font of `height` device units and gives
  // its cell: the height with the leading, and the average width.
  virtual void selectTextFont(int height, int& lineHeight, int& charWidth) = 0;
  // Draws `text` (8-bit characters) with the top of its cell at x, y.
  virtual void drawText(int x, int y, const std::string& text) = 0;
  // Ends the page and starts the next; false when that fails.
  virtual bool newPage() = 0;
  // Ends the job (the last page with it); the destructor does so too.
  virtual void end() = 0;
};

// Painting (print jobs, charts) in a run without windows needs an
// application of its own, on the offscreen platform; false when none can be
// made.
bool ensurePaintingApplication();

// Starts a job named `name`, or gives null and a reason in `error`.
std::unique_ptr<PrintJob> startPrintJob(const std::string& name, std::string& error);

}  // namespace quorix::platform
