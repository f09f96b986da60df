// COUNT and the statistics statements (SUM, AVERAGE, CALCULATE, STD) over
// a scope of records.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/value_type.h"
#include "statements/bulk_registration.h"
#include "statements/scope_registers.h"
#include "vm/dispatcher.h"
#include "vm/evaluate_block.h"
#include "vm/evaluation_stack.h"
#include "vm/variables.h"

namespace quorix {

namespace {

enum class Form { kSum, kAverage, kAll, kDeviation };

// The running sum, extremes and squared deviations of one expression
// (the deviations kept as the walk goes, so that one walk serves).
struct Accumulator {
  double sum = 0, mean = 0, squares = 0;
  double largest = 0, smallest = 0;
  void add(double v, uint32_t n) {
    sum += v;
    if (n == 1 || v > largest) largest = v;
    if (n == 1 || v < smallest) smallest = v;
    const double delta = v - mean;
    mean += delta / n;
    squares += delta * (v - mean);
  }
};

double numericValue(Runtime& rt, const int16_t* block) {
  StackEntry e{};
  EvaluateBlock(rt, block, &e);
  if (e.type == kTypeNumeric) return e.numeric;
  if (e.type == kTypeInteger) return e.integer;
  raiseError(kErrTypeConflictNameOrParenthesis);
}

// A result into its variable; a field takes it as REPLACE would.
void storeResult(Runtime& rt, VariableRecord* var, double x, int decimals) {
  StackEntry e{};
  e.type = kTypeNumeric;
  e.numeric = x;
  assignValue(rt, var, e, decimals);
}

int statistics(Runtime& rt, Form form) {
  WorkArea& w = clauseTable(rt);
  std::vector<const int16_t*> blocks;
  for (int i = 0; i < kListMax && rt.regs.expressions[i].block; ++i)
    blocks.push_back(rt.regs.expressions[i].block);
  std::vector<VariableRecord*> targets;
  for (int i = 0; i < kListMax && rt.regs.variables[i]; ++i)
    targets.push_back(rt.regs.variables[i]);
  const int decimals = rt.values.decimals;
  // The variables are Numeric whatever the walk meets.
  for (VariableRecord* v : targets) storeResult(rt, v, 0, decimals);
  std::vector<Accumulator> acc(blocks.size());
  uint32_t n = 0;
  walkScope(rt, w, [&] {
    ++n;
    for (size_t i = 0; i < blocks.size(); ++i) acc[i].add(numericValue(rt, blocks[i]), n);
  });
  size_t t = 0;
  auto store = [&](double x) {
    if (t < targets.size()) storeResult(rt, targets[t++], x, decimals);
  };
  for (const Accumulator& a : acc) {
    const double average = n ? a.sum / n : 0;
    const double deviation = n ? std::sqrt(std::max(0.0, a.squares) / n) : 0;
    switch (form) {
      case Form::kSum: store(a.sum); break;
      case Form::kAverage: store(average); break;
      case Form::kAll:
        store(a.sum);
        store(average);
        store(a.largest);
        store(a.smallest);
        store(deviation);
        break;
      case Form::kDeviation: store(deviation); break;
    }
  }
  return 0;
}

int opSum(Runtime& rt) { return statistics(rt, Form::kSum); }
int opAverage(Runtime& rt) { return statistics(rt, Form::kAverage); }
int opCalculate(Runtime& rt) { return statistics(rt, Form::kAll); }
int opStd(Runtime& rt) { return statistics(rt, Form::kDeviation); }

// COUNT [scope] [TO variable]: the variable list holds the TO variable,
// or nothing.
int opCount(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  VariableRecord* target = rt.regs.variables[0];
  uint32_t n = 0;
  walkScope(rt, w, [&] { ++n; });
  if (target) storeResult(rt, target, n, 0);
  return 0;
}

}  // namespace

void registerBulkStatistics() {
  setStatementHandler(kStmtCount, opCount);
  setStatementHandler(kStmtSum, opSum);
  setStatementHandler(kStmtAverage, opAverage);
  setStatementHandler(kStmtCalculate, opCalculate);
  setStatementHandler(kStmtStd, opStd);
}

}  // namespace quorix
