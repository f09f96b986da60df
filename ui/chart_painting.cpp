/*
 * Paints bar, pie and scatter charts, or a ready-made pixel image, through a QPainter that comes
 * either from a console window or from a print job. Both targets run the same painting code; only
 * the canvas, with its area, cell size and choice of colours or hatches, differs. Each chart
 * starts from the canvas area, cuts off room for title, labels and legend, and draws in what is
 * left. Those cuts must come before the axis is scaled, because the scale holds pixel positions
 * within the plot.
 */
#include "ui/chart_painting.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "platform/print_job.h"
#include "platform/window_system.h"
#include "ui/console_colors.h"
#include "ui/painted_objects.h"
#include "ui/window_console_view.h"

namespace quorix {
namespace {

constexpr int kSeriesColours = 15;
constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                       Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
constexpr Qt::PenStyle kPenStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                       Qt::DashDotDotLine};

// Series i (from 0): the display colours 1 to 15 in turn.
QColor seriesColour(int i) {
  // Series 0 gets index 1, series 14 gets 15 and series 15 starts again at 1, so index 0 is not
  // used. An index of 8 or more passes its low three bits with the second argument true: 9 becomes
  // (1, true).
  const int index = i % kSeriesColours + 1;
  const uint32_t rgb = colorToRgb(index & 7, index >= 8);
  return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QBrush seriesBrush(const ChartCanvas& canvas, int i) {
  if (canvas.colours) return QBrush(seriesColour(i));
  // There are six hatches, so without colours series 6 looks like series 0 again.
  return QBrush(Qt::black, kHatches[i % std::size(kHatches)]);
}

QPen seriesPen(const ChartCanvas& canvas, int i) {
  QPen pen(canvas.colours ? seriesColour(i) : QColor(Qt::black));
  pen.setWidth(1);
  // The style changes along with the colour. Five styles divide evenly into 15 colours, so
  // coloured pens repeat after 15 series and black ones after 5.
  pen.setStyle(kPenStyles[i % std::size(kPenStyles)]);
  return pen;
}

// Constructing it sets the painter's font, so it has to exist before text is drawn. It keeps
// references to the painter and the canvas, which must outlive it.
class ChartText {
 public:
  ChartText(QPainter& p, const ChartCanvas& canvas) : p_(p), canvas_(canvas) {
    QFont font(QStringLiteral("Courier"));
    font.setStyleHint(QFont::TypeWriter);
    // A cell 16 high gives 12 pixel text; the lower limit is there because Qt wants a pixel size
    // above zero.
    font.setPixelSize(std::max(canvas.cellHeight * 3 / 4, 1));
    p_.setFont(font);
    ascent_ = QFontMetrics(font).ascent();
  }
  // Text whose cell top is at y, from x.
  void at(int x, int y, const std::string& text) {
    p_.setPen(Qt::black);
    // drawText wants the baseline, so the ascent is added to the cell top. Latin-1 turns each byte
    // into one character, which lets the width sums elsewhere use text.size().
    p_.drawText(x, y + ascent_, QString::fromLatin1(text.data(), static_cast<int>(text.size())));
  }
  // Cut to the characters that fit `width`, centred between left and
  // left + width.
  void centred(int left, int width, int y, std::string text) {
    // With width 50 and cells of 8, six characters fit: "January" becomes "Januar", 48 wide, and
    // starts 1 pixel right of `left`.
    const int fit = std::max(width / std::max(canvas_.cellWidth, 1), 0);
    if (static_cast<int>(text.size()) > fit) text.resize(static_cast<size_t>(fit));
    at(left + (width - static_cast<int>(text.size()) * canvas_.cellWidth) / 2, y, text);
  }
  void rightAligned(int right, int y, const std::string& text) {
    at(right - static_cast<int>(text.size()) * canvas_.cellWidth, y, text);
  }

 private:
  QPainter& p_;
  const ChartCanvas& canvas_;
  int ascent_ = 0;
};

void range(const ChartData& data, double& smallest, double& largest) {
  bool any = false;
  smallest = largest = 0;
  for (const auto& s : data.series)
    for (double v : s) {
      // The first value seeds both limits, so 5 and 9 give 5 to 9 and not 0 to 9. Without values
      // both stay 0.
      smallest = any ? std::min(smallest, v) : v;
      largest = any ? std::max(largest, v) : v;
      any = true;
    }
}

// The outlined plot, its dotted grid and the tick labels left of it.
void drawFrame(QPainter& p, ChartText& text, const ChartCanvas& canvas, const PlotRect& plot,
               const AxisScale& scale) {
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRect(QPoint(plot.left, plot.top), QPoint(plot.right - 1, plot.bottom - 1)));
  // Whole pixels per tick, counted from the top edge down; scale.ticks must not be zero.
  const int step = plot.height() / scale.ticks;
  for (int i = 0; i <= scale.ticks; ++i) {
    const int y = plot.top + i * step;
    // The first and last ticks get a label but no grid line.
    if (i > 0 && i < scale.ticks) {
      p.setPen(QPen(Qt::black, 1, Qt::DotLine));
      p.drawLine(plot.left + 1, y, plot.right - 1, y);
    }
    text.rightAligned(plot.left - 2, y - canvas.cellHeight / 2, tickLabel(tickValue(scale, i)));
  }
}

void drawZeroLine(QPainter& p, const PlotRect& plot, const AxisScale& scale) {
  // With zero on the bottom edge no separate line is needed.
  if (scale.zeroY == plot.bottom) return;
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(plot.left + 1, scale.zeroY, plot.right - 1, scale.zeroY);
}

// The subtitle down the left of the label column, one character a line,
// centred on the plot; the title centred on the line at `titleY`.
void drawTitles(ChartText& text, const ChartCanvas& canvas, const ChartData& data,
                const PlotRect& plot, int subtitleX, int titleY) {
  const int ch = std::max(canvas.cellHeight, 1);
  std::string sub = data.subtitle;
  // A plot 100 high with cells of 16 holds 6 characters; a subtitle of four then starts (100 - 64)
  // / 2 = 18 pixels below the top.
  const int lines = std::max(plot.height() / ch, 0);
  if (static_cast<int>(sub.size()) > lines) sub.resize(static_cast<size_t>(lines));
  int y = plot.top + (plot.height() - static_cast<int>(sub.size()) * ch) / 2;
  for (char c : sub) {
    text.at(subtitleX, y, std::string(1, c));
    y += ch;
  }
  if (!data.title.empty()) text.centred(plot.left, plot.width(), titleY, data.title);
}

// The plot of a chart on a value axis: two cells at the left for the
// subtitle, the axis over all values, its label column and the frame.
AxisScale valuePlot(QPainter& p, ChartText& text, const ChartCanvas& canvas, const ChartData& data,
                    PlotRect& plot) {
  // `plot` is the caller's own rectangle and moves right twice, here and by the label width, so
  // bars and points may be placed only after this call.
  plot.left += 2 * canvas.cellWidth;
  double smallest = 0, largest = 0;
  range(data, smallest, largest);
  const AxisScale scale = axisScale(plot, smallest, largest, canvas.cellWidth, canvas.cellHeight);
  plot.left += scale.labelWidth;
  drawFrame(p, text, canvas, plot, scale);
  return scale;
}

void paintBars(QPainter& p, const ChartData& data, const ChartCanvas& canvas) {
  ChartText text(p, canvas);
  const int ch = canvas.cellHeight;
  PlotRect plot = canvas.area;
  // The title and the label line each take one text row from the bottom, and the last line of this
  // function adds the label row back to find the title's place.
  if (!data.title.empty()) plot.bottom -= ch;
  if (data.hasLabels) plot.bottom -= ch;
  const AxisScale scale = valuePlot(p, text, canvas, data, plot);
  // Only the first series is drawn as bars; paintChart has made sure that it exists and has
  // values.
  const std::vector<double>& values = data.series.front();
  const int count = static_cast<int>(values.size());
  const BarSlots bars = barSlots(plot, count);
  drawZeroLine(p, plot, scale);
  int left = bars.firstLeft;
  for (int i = 0; i < count; ++i) {
    const int height = valueHeight(plot, scale, values[static_cast<size_t>(i)]);
    if (height > 0) {
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(seriesBrush(canvas, i));
      // Bars grow away from the zero line. With zeroY 200 and height 30, a positive bar starts at
      // 170 and a negative one at 200.
      const int top = values[static_cast<size_t>(i)] > 0 ? scale.zeroY - height : scale.zeroY;
      p.drawRect(QRect(left, top, bars.barWidth, height));
    }
    // A label may use the gap on both sides: a bar 20 wide with gaps of 10 gives it 40 pixels.
    if (data.hasLabels)
      text.centred(left - bars.gap, bars.barWidth + 2 * bars.gap, plot.bottom + 2,
                   textAt(data.labels, static_cast<size_t>(i)));
    left += bars.barWidth + bars.gap;
  }
  drawTitles(text, canvas, data, plot, canvas.area.left,
             plot.bottom + (data.hasLabels ? ch : 0) + 2);
}

void paintPie(QPainter& p, const ChartData& data, const ChartCanvas& canvas) {
  ChartText text(p, canvas);
  const int cw = canvas.cellWidth, ch = canvas.cellHeight;
  PlotRect area = canvas.area;
  size_t longest = 0;
  for (const std::string& label : data.labels) longest = std::max(longest, label.size());
  if (data.hasLabels) area.right -= static_cast<int>(longest + 3) * cw + 2 + 5;
  if (!data.title.empty()) area.top += ch;
  const int side = std::max(std::min(area.width(), area.height()), 0);
  // A third of the square on the page too: two thirds would run past the
  // square onto the legend.
  const int radius = side / 3;
  const QPoint centre(area.left + side / 2, area.top + side / 2);
  const std::vector<double>& values = data.series.front();
  double sum = 0;
  // Negative values count as zero, here and in the slices, so the fractions still add up to a full
  // circle.
  for (double v : values) sum += std::max(v, 0.0);
  // Without a positive sum there are no fractions to draw.
  if (sum > 0 && radius > 0) {
    const QRect box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    double before = 0;
    for (size_t i = 0; i < values.size(); ++i) {
      const double v = std::max(values[i], 0.0);
      // Qt measures pie angles in sixteenths of a degree, 5760 to the circle. Both ends are
      // rounded from the running total, so neighbours share an edge: values 1, 1, 2 end at 1440,
      // 2880 and 5760.
      const int start = static_cast<int>(std::lround(before / sum * 360 * 16));
      const int end = static_cast<int>(std::lround((before + v) / sum * 360 * 16));
      before += v;
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(seriesBrush(canvas, static_cast<int>(i)));
      // A slice of no width is skipped but keeps its index, so the later slices still match their
      // legend boxes.
      if (end > start) p.drawPie(box, start, end - start);
    }
  }
  if (!data.title.empty()) text.centred(area.left, side, area.top + side, data.title);
  if (!data.hasLabels) return;
  const int count = static_cast<int>(values.size());
  const int boxHeight = (5 * ch) / 3;
  // Entries spread over the height but stay at least one box apart: 200 pixels and three entries
  // give 50, while cells of 16 set a minimum of 26.
  const int spacing = std::max(area.height() / (count + 1), boxHeight);
  int y = canvas.area.top;
  for (int i = 0; i < count; ++i, y += spacing) {
    // Entries that would start below the canvas are left out.
    if (y > canvas.area.bottom) break;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(seriesBrush(canvas, i));
    p.drawRect(QRect(QPoint(area.right + 4 * cw, y), QPoint(area.right + 6 * cw, y + boxHeight)));
    text.at(area.right + 6 * cw + 4, y + (2 * ch) / 3, textAt(data.labels, static_cast<size_t>(i)));
  }
}

void paintScatter(QPainter& p, const ChartData& data, const ChartCanvas& canvas) {
  ChartText text(p, canvas);
  const int cw = canvas.cellWidth, ch = canvas.cellHeight;
  PlotRect plot = canvas.area;
  size_t longest = 0;
  for (const std::string& l : data.legend) longest = std::max(longest, l.size());
  // Room for the legend at the right: three cells for the sample line, then the longest text.
  plot.right -= static_cast<int>(longest + 3) * cw + 2;
  if (!data.title.empty()) plot.bottom -= ch;
  if (data.hasLabels) plot.bottom -= 2 * ch;
  const AxisScale scale = valuePlot(p, text, canvas, data, plot);
  drawZeroLine(p, plot, scale);
  const int series = static_cast<int>(data.series.size());
  // The first series sets the number of points, and the loop below reads that many from each
  // series, so no other may be shorter.
  const int points = static_cast<int>(data.series.front().size());
  // One point has no spacing: it stands on the left edge, its label as wide
  // as the plot.
  const int step = points > 1 ? plot.width() / (points - 1) : plot.width();
  const int spacing = plot.height() / (series + 1);
  for (int drawn = 0; drawn < series; ++drawn) {
    // Series are drawn from last to first, while pens and legend lines go by drawing order. Of
    // three series, number 2 gets the first pen and the top legend line.
    const int s = series - 1 - drawn;
    const std::vector<double>& values = data.series[static_cast<size_t>(s)];
    const QPen pen = seriesPen(canvas, drawn);
    const int legendY = plot.top + (drawn + 1) * spacing;
    p.setPen(pen);
    p.drawLine(plot.right + 2, legendY, plot.right + 3 * cw + 2, legendY);
    text.at(plot.right + 3 * cw + 4, legendY - ch / 2, textAt(data.legend, static_cast<size_t>(s)));
    QPoint last;
    for (int i = 0; i < points; ++i) {
      const double v = values[static_cast<size_t>(i)];
      const int h = valueHeight(plot, scale, v);
      const QPoint point(plot.left + i * step, v >= 0 ? scale.zeroY - h : scale.zeroY + h);
      p.setPen(pen);
      // `last` holds no point yet on the first turn.
      if (i > 0) p.drawLine(last, point);
      last = point;
      // The labels belong to the points, not to a series, so one pass draws them.
      if (drawn == 0 && data.hasLabels)
        text.centred(point.x() - step / 2, step, plot.bottom + ch / 2 + 2,
                     textAt(data.labels, static_cast<size_t>(i)));
    }
  }
  drawTitles(text, canvas, data, plot, canvas.area.left,
             plot.bottom + ch + (data.hasLabels ? ch : 0));
}

void paintChart(QPainter& p, const ChartData& data, const ChartCanvas& canvas) {
  // The painters call data.series.front() unchecked and rely on this test.
  if (data.series.empty() || data.series.front().empty()) return;
  p.setRenderHint(QPainter::Antialiasing, false);
  switch (data.kind) {
    case ChartKind::Bar: paintBars(p, data, canvas); break;
    case ChartKind::Pie: paintPie(p, data, canvas); break;
    case ChartKind::Scatter: paintScatter(p, data, canvas); break;
  }
}

// Fitted into the area, keeping the chart's proportions.
void paintServerImage(QPainter& p, const uint32_t* pixels, int width, int height,
                      const PlotRect& area) {
  // QImage uses the caller's buffer without copying it, so the pixels must stay valid while
  // painting. Rows are packed, with four bytes per pixel and no padding.
  const QImage image(reinterpret_cast<const uchar*>(pixels), width, height,
                     width * static_cast<int>(sizeof(uint32_t)), QImage::Format_ARGB32);
  // An image of 200 by 100 in an area of 100 by 100 becomes 100 by 50 and sits at the top left
  // corner. The lower limit of 1 keeps the target size positive.
  const QSize fitted = image.size().scaled(std::max(area.width(), 1), std::max(area.height(), 1),
                                           Qt::KeepAspectRatio);
  p.drawImage(QRect(QPoint(area.left, area.top), fitted), image);
}

}  // namespace

void drawServerChart(ConsoleRecord& record, const uint32_t* pixels, int width, int height,
                     const PlotRect& area) {
  drawChartObject(record, [&](QPainter& p) { paintServerImage(p, pixels, width, height, area); });
}

void printServerChart(platform::PrintJob& job, const uint32_t* pixels, int width, int height,
                      const PlotRect& area) {
  job.paint([&](QPainter& p) { paintServerImage(p, pixels, width, height, area); });
}

PlotRect windowChartArea(const ConsoleRecord& record, const PlotRect& area) {
  // Four zeros stand for the whole window; one coordinate other than zero is enough for the area
  // to be used as given.
  if (area.left || area.top || area.right || area.bottom) return area;
  // Size from the cell grid, 644 for 80 columns of 8, which stands when the view is no
  // WindowConsoleView.
  int width = record.visibleCols * record.cellWidth + 4;
  int height = record.visibleRows * record.cellHeight + 4;
  if (auto* view = dynamic_cast<WindowConsoleView*>(record.view))
    platform::clientSize(view->window(), width, height);
  return PlotRect{5, 10, width - 5, height - 5};
}

void drawChartInWindow(ConsoleRecord& record, const ChartData& data, const PlotRect& area) {
  ChartCanvas canvas;
  canvas.area = windowChartArea(record, area);
  canvas.cellWidth = record.cellWidth;
  canvas.cellHeight = record.cellHeight;
  canvas.colours = colorDisplay();
  // The lambda refers to `data` and to the local canvas, so it must not be run after this function
  // returns.
  drawChartObject(record, [&](QPainter& p) { paintChart(p, data, canvas); });
}

// The caller's canvas is used as it stands: an all-zero area is not replaced here, and colours do
// not depend on the display.
void printChart(platform::PrintJob& job, const ChartData& data, const ChartCanvas& canvas) {
  job.paint([&](QPainter& p) { paintChart(p, data, canvas); });
}

}  // namespace quorix
