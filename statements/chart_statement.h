// The chart statement: bar graph, pie chart, scatter plot and GRAPHIC.
#pragma once

namespace quorix {

// Installs opcode 183.
void registerChartStatement();

}  // namespace quorix
