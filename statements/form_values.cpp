/*
 * Evaluates a compiled form expression and turns its result into a typed value or plain text,
 * which fitted can cut or pad to a column.
 */
#include "statements/form_values.h"

#include "core/errors.h"
#include "core/number_text.h"
#include "core/value_type.h"
#include "vm/display_text.h"
#include "vm/evaluate_block.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"

namespace quorix {

FormValue evaluateFormValue(Runtime& rt, const FormBlock& block) {
  FormValue v;
  // Cleared first, so a width above 0 afterwards comes from this block; otherwise the decimals
  // setting applies.
  rt.widths = {};
  StackEntry* const base = rt.stack.top;
  EvaluateBlock(rt, block.data());
  // The block must leave exactly one entry above the starting depth.
  if (rt.stack.top - base != 1) raiseError(kErrMalformedCodeOrMissing);
  const StackEntry& top = peekEntry(rt.stack);
  v.type = top.type;
  if (top.type == kTypeNumeric || top.type == kTypeInteger) {
    v.type = kTypeNumeric;
    v.number = top.type == kTypeNumeric ? top.numeric : top.integer;
    v.decimals = rt.widths.width > 0 ? rt.widths.decimals : rt.values.decimals;
    popEntry(rt.stack);
  } else if (top.type == kTypeMemo) {
    v.text = top.text ? top.text : "";
    popEntry(rt.stack);
  } else {
    v.text = valueToText(rt);
  }
  return v;
}

std::string formValueText(Runtime& rt, const FormBlock& block) {
  if (block.empty()) return std::string();
  FormValue v = evaluateFormValue(rt, block);
  if (v.type != kTypeNumeric) return v.text;
  char out[kNumberWidthMax + 64];
  printFixed(out, sizeof out, v.number, 0, rt.values.decimals);
  return out;
}

// "ABCDE" at width 3 gives "ABC", "AB" at 4 gains two blanks; width must not be negative.
std::string fitted(const std::string& text, int width) {
  std::string s = text.substr(0, static_cast<size_t>(width));
  s.resize(static_cast<size_t>(width), ' ');
  return s;
}

}  // namespace quorix
