// The built-in charts (bar graph, pie chart, scatter plot) drawn with a
// painter: recorded into a drawing object of a console window, or painted
// straight onto a print job's page.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/chart_scale.h"
#include "ui/console_record.h"

namespace quorix {

namespace platform {
class PrintJob;
}

enum class ChartKind { Bar, Pie, Scatter };

struct ChartData {
  ChartKind kind = ChartKind::Bar;
  std::vector<std::vector<double>> series;  // one for bars and pies
  std::vector<std::string> labels;          // bar labels, pie legend, x labels
  std::vector<std::string> legend;          // scatter plot: one per series
  bool hasLabels = false;
  bool hasLegend = false;
  std::string title, subtitle;
};

// The rectangle a chart fills and the cell it lays its texts out in.
struct ChartCanvas {
  PlotRect area;
  int cellWidth = 8;
  int cellHeight = 16;
  bool colours = true;
};

// The output window's chart area: `area` when it is not empty, else the
// client area less 10 pixels at the top and 5 at the other sides.
PlotRect windowChartArea(const ConsoleRecord& record, const PlotRect& area);

// A chart an outside server drew (0xAARRGGBB pixels), fitted into `area`
// keeping its proportions; kept as a drawing object, or on the page.
void drawServerChart(ConsoleRecord& record, const uint32_t* pixels, int width, int height,
                     const PlotRect& area);
void printServerChart(platform::PrintJob& job, const uint32_t* pixels, int width, int height,
                      const PlotRect& area);

void drawChartInWindow(ConsoleRecord& record, const ChartData& data, const PlotRect& area);
void printChart(platform::PrintJob& job, const ChartData& data, const ChartCanvas& canvas);

}  // namespace quorix
