/*
 * Builds a list of screen prompts and lets the user pick one with a moving highlight.
 * addPromptVariant draws a prompt and appends it to the list kept in the statement context;
 * menuToVariant later works on that same list, so the prompts have to be added first. It turns the
 * target variable's value into a starting position, leaves the key loop to runLightBar and stores
 * the result in the variable. Positions count from 0 inside the loop, but from 1 in the variable,
 * where 0 means Escape.
 */
#include "statements/light_bar_menu.h"

#include <cctype>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "core/variable_record.h"
#include "statements/get_controls.h"
#include "statements/setting_words.h"
#include "statements/statement_context.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_operations.h"
#include "ui/key_codes.h"
#include "ui/keyboard.h"
#include "ui/message_line.h"
#include "ui/outside_messages.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/variables.h"

namespace quorix {
namespace {

constexpr int kMessageRowSetting = 42;
constexpr int kPlaceMenuTo = 11;
constexpr int kChoiceEscaped = 0;

std::vector<Prompt>& promptsOf(Runtime& rt) { return statementContext(rt).prompts.prompts; }

VariableRecord* resolveTarget(Runtime& rt, const StackEntry& reference) {
  return resolveReference(rt, reference, kPlaceMenuTo, true, kErrStoreMismatchOrNoReference);
}

// The variable's number, after making it a number when it holds none.
int startValue(Runtime& rt, VariableRecord* var) {
  // A table field is refreshed before its value is read; a memory variable needs no such step.
  if (var->area != kMemoryVarArea) refreshFieldValue(rt, var);
  if (var->type == kTypeInteger) return var->value.integer;
  if (var->type == kTypeNumeric) {
    const double value = var->value.numeric;
    // The range test comes before the cast because converting an out-of-range double to int is
    // undefined. The fraction is dropped, so 2.9 starts at prompt 2, while 40000 gives 0, which
    // menuToVariant turns into 1.
    return value >= -32768 && value <= 32767 ? static_cast<int>(value) : 0;
  }
  if (var->area != kMemoryVarArea) raiseError(kErrWrongTypeOrWidth);
  storeNumeric(rt, var, 1, 0);
  return 1;
}

// An integer variable stays an integer; any other target receives a numeric. The narrowing to 16
// bits loses nothing, since addPromptVariant caps the list at kPromptMax.
void storeChoice(Runtime& rt, VariableRecord* var, int choice) {
  StackEntry value{};
  if (var->type == kTypeInteger) {
    value.type = kTypeInteger;
    value.integer = static_cast<int16_t>(choice);
  } else {
    value.type = kTypeNumeric;
    value.numeric = choice;
  }
  assignValue(rt, var, value, 0);
}

// Case is ignored and the search starts at the top, so of two prompts with the same initial only
// the first can be reached by letter. Reading text[0] relies on addPromptVariant refusing empty
// texts.
int firstPromptStartingWith(const std::vector<Prompt>& prompts, int key) {
  if (key <= 0 || key > 255) return -1;
  const int wanted = std::toupper(key);
  for (size_t i = 0; i < prompts.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(prompts[i].text[0])) == wanted)
      return static_cast<int>(i);
  return -1;
}

// The loop itself: the 1-based prompt chosen, or 0 for Escape.
int runLightBar(Runtime& rt, int current) {
  const std::vector<Prompt>& prompts = promptsOf(rt);
  const int count = static_cast<int>(prompts.size());
  const int messageRow = settingWord(statementContext(rt), kMessageRowSetting);
  for (;;) {
    const Prompt& p = prompts[current];
    const int length = static_cast<int>(p.text.size());
    consoleInvert(p.row, p.col, length);
    if (!p.message.empty()) showMessage(p.message, colorSlots().colorStandard, messageRow);
    const int key = waitKey();
    if (!p.message.empty()) clearMessage();
    // Inverting the same cells again removes the highlight, so this must happen before current
    // changes or the loop returns.
    consoleInvert(p.row, p.col, length);
    switch (key) {
      case kKeyEnter:
      case kKeyPgUp:
      case kKeyPgDn: return current + 1;
      case kKeyEsc: return kChoiceEscaped;
      default: break;
    }
    const int moved = movedPrompt(key, current, count);
    if (moved >= 0) {
      current = moved;
      continue;
    }
    const int matched = firstPromptStartingWith(prompts, key);
    if (matched >= 0)
      current = matched;
    else
      consoleBeep();
  }
}

}  // namespace

// With 3 prompts, Up from 0 gives 2 and Down from 2 gives 0. The count must be at least 1.
int movedPrompt(int key, int current, int count) {
  switch (key) {
    case kKeyUp:
    case kKeyLeft: return current > 0 ? current - 1 : count - 1;
    case kKeyDown:
    case kKeyRight: return current + 1 < count ? current + 1 : 0;
    case kKeyHome: return 0;
    case kKeyEnd: return count - 1;
    default: return -1;
  }
}

int addPromptVariant(Runtime& rt) {
  if (rt.regs.option2 == 0) rt.regs.text1[0] = 0;
  if (rt.regs.text2[0] == 0) return 0;
  std::vector<Prompt>& prompts = promptsOf(rt);
  if (static_cast<int>(prompts.size()) >= kPromptMax) raiseError(kErrTooManyPrompts);
  Prompt p{consoleRow(), consoleCol(), rt.regs.text2, rt.regs.text1};
  prompts.push_back(p);
  consoleSay(p.row, p.col, p.text.c_str(), static_cast<int>(p.text.size()),
             colorSlots().colorStandard);
  return 0;
}

int menuToVariant(Runtime& rt) {
  if (rt.regs.option2 == 0) rt.regs.text2[0] = 0;
  // Resolved again to store the choice: a key routine may run meanwhile.
  const StackEntry reference = popEntry(rt.stack);
  const std::vector<Prompt>& prompts = promptsOf(rt);
  // The reference is already popped here, so the stack stays balanced even when there is no menu
  // to run.
  if (prompts.empty()) return 0;
  const int count = static_cast<int>(prompts.size());
  int start = startValue(rt, resolveTarget(rt, reference));
  // A value past the last prompt would highlight no prompt at all.
  if (start < 1 || start > count) start = 1;
  // Partners may not move the tables the key routines and the target use.
  const StatementWait inMenu;
  const int choice = runLightBar(rt, start - 1);
  storeChoice(rt, resolveTarget(rt, reference), choice);
  clearPrompts(rt);
  clearGets(rt);
  return 0;
}

void clearPrompts(Runtime& rt) { promptsOf(rt).clear(); }

}  // namespace quorix
