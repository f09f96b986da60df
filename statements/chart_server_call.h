// GRAPHIC: the arrays, graph type, style and titles handed to the outside
// charting server, and the chart it draws shown in the output window or
// on the printer page.
#pragma once
#include <string>
#include <vector>

namespace quorix {

struct StatementContext;

struct GraphicRequest {
  int type = 1;
  int style = 0;
  std::string title, subtitle;
  std::vector<bool> numeric;  // per array: numbers, else texts
  std::vector<std::vector<double>> numbers;
  std::vector<std::vector<std::string>> texts;
};

// Without a server that answers: the error box, and no chart.
void runGraphic(StatementContext& sc, const GraphicRequest& request);

}  // namespace quorix
