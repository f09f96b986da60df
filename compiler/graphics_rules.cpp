#include "compiler/graphics_rules.h"

#include <cctype>

#include "compiler/expression_compiler.h"
#include "compiler/rule_helpers.h"
#include "compiler/text_operands.h"
#include "compiler/variable_rules.h"
#include "compiler/window_rules.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

bool takeComma(Compilation& cx, Lexer& lexer) {
  cx.next(lexer, kContextFunction);
  if (lexer.isChar(',')) return true;
  lexer.pushBack();
  return false;
}

// A word of these statements, whatever the keyword tables make of it
// (TITLE is also a SET word).
bool takeName(Compilation& cx, Lexer& lexer, const char* expected) {
  cx.next(lexer, kContextClause);
  std::string raw = lexer.raw();
  for (char& c : raw) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (raw == expected) return true;
  lexer.pushBack();
  return false;
}

// An array named by its variable: the chart reads its elements.
void compileArrayName(Compilation& cx, Lexer& lexer, Code& code) {
  if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
    cx.fail(lexer.start(), "expected an array name before " + cx.describe(lexer));
  const int slot = cx.program.variableSlot(lexer.text());
  if (slot < 0) cx.fail(lexer.start(), "'" + lexer.raw() + "' is not a variable name");
  code.op(kOpSlotRef, slot);
}

int compileArrayList(Compilation& cx, Lexer& lexer, Code& code) {
  int count = 0;
  do {
    compileArrayName(cx, lexer, code);
    ++count;
  } while (takeComma(cx, lexer));
  return count;
}

// [LABELS array] [TITLE text] [SUBTITLE text], in this order, as the
// statement allows them; the arrays counted in `arrays`.
void compileChartTail(Compilation& cx, Lexer& lexer, Code& code, int kind, int arrays, bool labels,
                      bool subtitle) {
  if (labels && takeName(cx, lexer, "LABELS")) {
    compileArrayName(cx, lexer, code);
    ++arrays;
  }
  int texts = 0;
  if (takeName(cx, lexer, "TITLE")) {
    compileExpression(cx, lexer, code);
    texts |= kChartTitle;
  }
  if (subtitle && takeName(cx, lexer, "SUBTITLE")) {
    compileExpression(cx, lexer, code);
    texts |= kChartSubtitle;
  }
  cx.expectEnd(lexer);
  code.op(kOpOption1, kind);
  code.op(kOpOption2, arrays);
  code.op(kClOption3, texts);
  code.op(kStmtChart);
  cx.emit(code);
}

// BARGRAPH values [LABELS labels] [TITLE text] [SUBTITLE text]
void compileBarGraph(Compilation& cx, Lexer& lexer) {
  Code code;
  compileArrayName(cx, lexer, code);
  compileChartTail(cx, lexer, code, kChartBar, 1, true, true);
}

// PIECHART values [LABELS labels] [TITLE text]
void compilePieChart(Compilation& cx, Lexer& lexer) {
  Code code;
  compileArrayName(cx, lexer, code);
  compileChartTail(cx, lexer, code, kChartPie, 1, true, false);
}

// SCATTERPLOT series, ..., xlabels, legend [TITLE text] [SUBTITLE text]
void compileScatterPlot(Compilation& cx, Lexer& lexer) {
  Code code;
  const int arrays = compileArrayList(cx, lexer, code);
  compileChartTail(cx, lexer, code, kChartScatter, arrays, false, true);
}

// GRAPHIC type, style, array, ... [TITLE text] [SUBTITLE text]
void compileGraphic(Compilation& cx, Lexer& lexer) {
  Code code;
  compileExpression(cx, lexer, code);
  if (!takeComma(cx, lexer)) cx.fail(lexer.start(), "expected ',' after the graph type");
  compileExpression(cx, lexer, code);
  if (!takeComma(cx, lexer)) cx.fail(lexer.start(), "expected ',' after the graph style");
  const int arrays = compileArrayList(cx, lexer, code);
  compileChartTail(cx, lexer, code, kChartGraphic, arrays, false, true);
}

// LOAD PICTURE file TO target: the file name as written, in a string or in
// parentheses; the target a variable or field.
void compileLoadPicture(Compilation& cx, Lexer& lexer) {
  expectClause(cx, lexer, kClausePicture, "PICTURE", "LOAD");
  Code code;
  Code file;
  compileTextOperand(cx, lexer, file, "a file name");
  expectClause(cx, lexer, kClauseTo, "TO", "LOAD PICTURE file");
  compileVariableTarget(cx, lexer, code);
  cx.expectEnd(lexer);
  code.append(file);
  code.op(kClFileRaw);
  code.op(kStmtPictureStore);
  cx.emit(code);
}

}  // namespace

StatementRule graphicsWordStatementRule(const std::string& word) {
  std::string w;
  for (char c : word) w += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (w == "LOAD") return compileLoadPicture;
  if (w == "BARGRAPH") return compileBarGraph;
  if (w == "PIECHART") return compilePieChart;
  if (w == "SCATTERPLOT") return compileScatterPlot;
  if (w == "GRAPHIC") return compileGraphic;
  return nullptr;
}

}  // namespace quorix
