/*
 * Turns a pending GET into a check box, radio group or list box and sets it from the variable's
 * current value. Each control gets a binding from makeGetControlBinding, through which later
 * choices reach the variable. The variable's type is checked before a control is built, so a wrong
 * type raises an error with nothing added.
 */
#include "statements/get_controls.h"

#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "statements/get_control_binding.h"
#include "statements/light_bar_menu.h"
#include "ui/console_state.h"
#include "ui/control_identifiers.h"
#include "ui/controls.h"
#include "vm/variables.h"

namespace quorix {
namespace {

constexpr int kPlaceGet = 11;  // a GET's variable is the statement's target

// A null text pointer gives an empty string, so the comparisons with choices below need no null
// check.
std::string currentText(const VariableRecord* v) {
  const char* text = variableText(v);
  return text ? std::string(text) : std::string();
}

}  // namespace

void addGetControl(Runtime& rt, const GetEntry& entry, int number, int options,
                   const std::string& text) {
  VariableRecord* v =
      resolveReference(rt, entry.reference, kPlaceGet, false, kErrTypeNotAcceptedOrNoTarget);
  ConsoleRecord& record = currentConsole();
  if (options & kGetCheckBox) {
    if (v->type != kTypeLogical) raiseError(kErrNotEvaluatedOrNotLogical);
    ControlSpec spec = checkBoxSpec(record, entry.row, entry.col, text);
    spec.id = boundControlId(number);
    DrawObject& added = addBoundControl(record, spec, makeGetControlBinding(rt, entry));
    controlOf(added)->setChecked(v->value.integer != 0);
    return;
  }
  if (v->type != kTypeCharacter) raiseError(kErrStringOrNameExpected);
  const std::string value = currentText(v);
  if (options & kGetRadio) {
    if (number > kRadioGroupsMax)
      raiseErrorWithText("Too many radio groups", kErrOutOfMemoryOrTableFull);
    std::vector<ControlSpec> specs =
        radioGroupSpecs(record, entry.row, entry.col, text, (options & kGetAcross) == 0);
    // Tested before the binding assigns anything, so a refused group leaves the variable
    // unchanged.
    if (specs.size() > static_cast<size_t>(kRadioButtonsPerGroup) + 1)
      raiseErrorWithText("Too many radio buttons in one group", kErrOutOfMemoryOrTableFull);
    // An exact match, case included; ending at specs.size() means none was found.
    size_t checked = 0;
    while (checked < specs.size() && specs[checked].text != value) ++checked;
    auto binding = makeGetControlBinding(rt, entry);
    // With no button of that text the first is checked, and the variable
    // takes its text.
    if (checked == specs.size()) {
      checked = 0;
      // Assigning through the binding also runs the GET's VALID condition, here before the group
      // is added.
      binding->assignText(specs.front().text);
    }
    addRadioGroup(record, number, std::move(specs), std::move(binding), checked);
    return;
  }
  ControlSpec spec;
  if (!listBoxSpec(record, entry.row, entry.col, {text}, spec)) return;
  spec.id = boundControlId(number);
  // Unlike a radio group, a list without a match keeps -1 and leaves the variable alone; the first
  // of equal items wins.
  int selected = -1;
  for (size_t i = 0; i < spec.items.size() && selected < 0; ++i)
    if (spec.items[i] == value) selected = static_cast<int>(i);
  DrawObject& added = addBoundControl(record, spec, makeGetControlBinding(rt, entry));
  controlOf(added)->setSelected(selected);
}

void clearGets(Runtime& rt) {
  releaseBoundControls(currentConsole());
  rt.gets.clear();
  clearPrompts(rt);
}

}  // namespace quorix
