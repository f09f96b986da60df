/*
 * Runs the chart statement: it takes the titles and arrays off the evaluation stack, then either
 * passes them to runGraphic or builds a ChartData that is painted on the printer page or in the
 * current console. The option words decide the kind of chart, how many arrays are popped and
 * whether titles are popped at all. The stack gives operands back last first, so the order of the
 * pops is fixed: subtitle, title, arrays from last to first, then style and type for GRAPHIC.
 */
#include "statements/chart_statement.h"

#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "core/variable_record.h"
#include "statements/chart_server_call.h"
#include "statements/print_job_channel.h"
#include "statements/statement_context.h"
#include "ui/chart_painting.h"
#include "ui/console_colors.h"
#include "ui/console_state.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/operands.h"
#include "vm/runtime.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"

namespace quorix {
namespace {

constexpr int kPlaceArgument = 11;
constexpr int kPointerHopsMax = 64;
// The last two arrays of a scatter plot are its labels and legend, so 3 to 12 arrays mean 1 to 10
// series.
constexpr int kScatterArraysMin = 3;
constexpr int kScatterArraysMax = 12;
constexpr int kGraphicArraysMax = 24;

// Both lists get one entry per element whatever its type, so they have equal lengths and an index
// means the same element in each.
struct ArrayValues {
  std::vector<double> numbers;
  std::vector<std::string> texts;
  bool numeric = false;
};

// The elements of the array a chart names: numbers of a numeric array,
// texts of a character array; unassigned elements count as 0 or blank.
ArrayValues popArray(Runtime& rt) {
  const StackEntry entry = popEntry(rt.stack);
  VariableRecord* v =
      resolveReferenceNoElement(rt, entry, kPlaceArgument, false, kErrArrayRequired);
  // A pointer variable is followed to its target. The hop limit turns a chain that loops back on
  // itself into an error instead of an endless loop; a pointer without data leaves the loop and
  // fails the array check below.
  for (int hops = 0; v->type == kTypePointer && v->data; ++hops) {
    if (hops == kPointerHopsMax) raiseError(kErrArrayRequired);
    v = static_cast<VariableRecord*>(v->data);
  }
  if (v->type != kTypeArray || !v->data) raiseError(kErrArrayRequired);
  const auto* elements = static_cast<const VariableRecord*>(v->data);
  const uint32_t count = arrayElementCount(*v);
  ArrayValues values;
  // One number anywhere makes the whole array numeric: "a", 5 and an unassigned element give the
  // numbers 0, 5, 0 and the texts "a", "", "".
  for (uint32_t i = 0; i < count; ++i) {
    const VariableRecord& e = elements[i];
    if (e.type == kTypeNumeric || e.type == kTypeInteger) values.numeric = true;
  }
  for (uint32_t i = 0; i < count; ++i) {
    const VariableRecord& e = elements[i];
    switch (e.type) {
      case kTypeNumeric: values.numbers.push_back(e.value.numeric); break;
      case kTypeInteger: values.numbers.push_back(e.value.integer); break;
      default: values.numbers.push_back(0); break;
    }
    // A character element without data becomes blank here, since a std::string must not be built
    // from a null pointer.
    values.texts.push_back(e.type == kTypeCharacter && e.data ? static_cast<const char*>(e.data)
                                                              : "");
  }
  return values;
}

// The last array lies on top of the stack, so filling the slots from the end restores the order of
// the statement.
std::vector<ArrayValues> popArrays(Runtime& rt, int count) {
  std::vector<ArrayValues> arrays(static_cast<size_t>(count));
  for (int i = count - 1; i >= 0; --i) arrays[static_cast<size_t>(i)] = popArray(rt);
  return arrays;
}

// The text is copied out of the operand register at once, so that popping the title cannot change
// a subtitle already taken.
std::string popTitle(Runtime& rt) {
  popString(rt);
  return rt.operands.rightString ? rt.operands.rightString : "";
}

// The graph area in pixels of the output window, or of the page with the
// printer's cell and without the halves and the margin.
PlotRect graphArea(const GraphAreaSetting& a, int cw, int ch, bool page) {
  // An empty rectangle stands for no area set; for the printer, opChart replaces it with the whole
  // page.
  if (!a.top && !a.left && !a.bottom && !a.right) return {};
  if (a.flags & kGraphAreaPixels) return PlotRect{a.left, a.top, a.right, a.bottom};
  if (page) return PlotRect{a.left * cw, a.top * ch, a.right * cw + cw, a.bottom * ch + ch};
  constexpr int kMargin = 4;
  // The right and bottom cells belong to the area, hence the added cell. With cells of 8 by 16,
  // left 10, top 2, right 20 and bottom 5 give 88, 44, 172 and 100.
  return PlotRect{a.left * cw + cw / 2 + kMargin, a.top * ch + ch / 2 + kMargin,
                  a.right * cw + cw + kMargin, a.bottom * ch + ch + kMargin};
}

ChartData chartData(int kind, std::vector<ArrayValues>& arrays) {
  ChartData data;
  if (kind == kChartScatter) {
    const int count = static_cast<int>(arrays.size());
    if (count < kScatterArraysMin || count > kScatterArraysMax)
      raiseError(kErrNotLogicalOrInvalidArgument);
    data.kind = ChartKind::Scatter;
    // Of five arrays, indexes 0 to 2 are series, 3 the labels and 4 the legend. The first array
    // sets the number of points.
    for (int i = 0; i < count - 2; ++i) {
      // Every series needs a value at every point.
      if (arrays[static_cast<size_t>(i)].numbers.size() != arrays.front().numbers.size())
        raiseError(kErrNotLogicalOrInvalidArgument);
      data.series.push_back(arrays[static_cast<size_t>(i)].numbers);
    }
    data.labels = arrays[static_cast<size_t>(count - 2)].texts;
    data.legend = arrays[static_cast<size_t>(count - 1)].texts;
    data.hasLabels = data.hasLegend = true;
    return data;
  }
  data.kind = kind == kChartPie ? ChartKind::Pie : ChartKind::Bar;
  // front() relies on opChart having refused a count below 1. Bar and pie charts use the first two
  // arrays at most and ignore further ones.
  data.series.push_back(arrays.front().numbers);
  if (arrays.size() > 1) {
    data.labels = arrays[1].texts;
    data.hasLabels = true;
  }
  return data;
}

// Opcode 183: option word 1 the chart, 2 the arrays, 3 the titles given.
int opChart(Runtime& rt) {
  StatementContext& sc = statementContext(rt);
  const int kind = rt.regs.option1;
  const int texts = rt.regs.option3;
  std::string title, subtitle;
  if (texts & kChartSubtitle) subtitle = popTitle(rt);
  if (texts & kChartTitle) title = popTitle(rt);
  const int count = rt.regs.option2;
  // The count must be checked before popArrays, which casts it to size_t: a negative one would ask
  // for an enormous vector.
  if (kind == kChartGraphic) {
    if (count > kGraphicArraysMax) raiseError(kErrArrayTooLargeOrOffset);
    if (count < 1) raiseError(kErrNotLogicalOrInvalidArgument);
  } else if (count < 1) {
    raiseError(kErrNotLogicalOrInvalidArgument);
  }
  std::vector<ArrayValues> arrays = popArrays(rt, count);
  if (kind == kChartGraphic) {
    const int style = static_cast<int>(popInteger32(rt));
    const int type = static_cast<int>(popInteger32(rt));
    GraphicRequest request;
    request.type = type;
    request.style = style;
    request.title = title;
    request.subtitle = subtitle;
    // The three lists grow together, so index i names the same array in each, as runGraphic
    // expects.
    for (const ArrayValues& a : arrays) {
      request.numeric.push_back(a.numeric);
      request.numbers.push_back(a.numbers);
      request.texts.push_back(a.texts);
    }
    runGraphic(sc, request);
    return 0;
  }
  ChartData data = chartData(kind, arrays);
  data.title = title;
  data.subtitle = subtitle;
  if (printJobActive(sc) && sc.printer.deviceIsPrinter) {
    platform::PrintJob& job = *sc.printer.job;
    ChartCanvas canvas;
    canvas.cellWidth = sc.printer.charWidth;
    canvas.cellHeight = sc.printer.lineHeight;
    canvas.colours = true;
    canvas.area = graphArea(sc.on.graphArea, canvas.cellWidth, canvas.cellHeight, true);
    if (!canvas.area.right && !canvas.area.bottom)
      canvas.area = PlotRect{0, 0, job.pageWidth(), job.pageHeight()};
    printChart(job, data, canvas);
    return 0;
  }
  ConsoleRecord& record = currentConsole();
  drawChartInWindow(record, data,
                    graphArea(sc.on.graphArea, record.cellWidth, record.cellHeight, false));
  return 0;
}

}  // namespace

void registerChartStatement() { setStatementHandler(kStmtChart, opChart); }

}  // namespace quorix
