// Opcodes 139 (ACCEPT, INPUT or WAIT by option word 1) and 140 (INPUT).
#include "statements/input_statements.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/dates.h"
#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "statements/output_router.h"
#include "statements/statement_context.h"
#include "ui/console.h"
#include "ui/console_colors.h"
#include "ui/console_key_wait.h"
#include "ui/entry_line.h"
#include "ui/event_loop.h"
#include "ui/event_record.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/text_kind.h"
#include "vm/variables.h"

namespace quorix {
namespace {

constexpr int kPlaceTarget = 11;
constexpr int kSetConfirm = 16;
constexpr int kSetBell = 43;

// The TO variable's reference, taken before anything runs; resolved only
// when the value is stored, since a key routine may run meanwhile.
struct Target {
  bool given = false;
  StackEntry reference{};
};

Target takeTarget(Runtime& rt) {
  Target target;
  if (!(rt.regs.option2 & kInputTarget)) return target;
  // Anything but a reference is refused (error 76) when it is resolved.
  target.reference = popEntry(rt.stack);
  target.given = true;
  return target;
}

void store(Runtime& rt, const Target& target, const StackEntry& value, int decimals) {
  VariableRecord* v =
      resolveReference(rt, target.reference, kPlaceTarget, true, kErrTypeNotAcceptedOrNoTarget);
  assignValue(rt, v, value, decimals);
}

void storeText(Runtime& rt, const Target& target, const std::string& text) {
  StackEntry value{};
  value.type = kTypeCharacter;
  value.text = text.c_str();
  store(rt, target, value, 0);
}

void showPrompt(Runtime& rt) {
  StatementContext& sc = statementContext(rt);
  outputNewline(sc);
  outputTextAt(sc, consoleRow(), consoleCol(), rt.regs.text1);
}

// The entry line: from the cursor to the last visible column but one. At
// the right edge that leaves no room: the entry starts on the next line.
std::string enterLine(Runtime& rt) {
  int width = consoleVisibleCols() - consoleCol() - 1;
  if (width < 1) {
    consoleWrite("\n", 1);
    width = consoleVisibleCols() - consoleCol() - 1;
  }
  const int16_t* words = statementContext(rt).settings.words;
  EntrySettings settings{words[kSetConfirm] != 0, words[kSetBell] != 0};
  FieldEditor editor("", width);
  eventRecord().lastKey =
      editEntryLine(editor, consoleRow(), consoleCol(), colorSlots().colorSay & 0xFF, settings);
  return editor.trimmed();
}

int accept(Runtime& rt) {
  const Target target = takeTarget(rt);
  if (rt.regs.option2 & kInputPrompt) showPrompt(rt);
  const std::string text = enterLine(rt);
  if (target.given) storeText(rt, target, text);
  return 0;
}

int decimalsOf(const std::string& text) {
  const size_t point = text.find('.');
  if (point == std::string::npos) return 0;
  size_t end = point + 1;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
  return static_cast<int>(end - point - 1);
}

// The value the typed text looks like: Logical, Date, Character or Numeric.
void storeTyped(Runtime& rt, const Target& target, const std::string& text) {
  StackEntry value{};
  int decimals = 0;
  switch (text.empty() ? kTypeNumeric : textKind(rt.values, text.c_str())) {
    case kTypeLogical:
      value.type = kTypeLogical;
      value.integer = std::strchr("TtYy", text[0]) ? 1 : 0;
      break;
    case kTypeDate:
      value.type = kTypeDate;
      dateFromText(rt.values, text.c_str(), &value.date);
      break;
    case kTypeCharacter: return storeText(rt, target, text);
    default:
      value.type = kTypeNumeric;
      value.numeric = text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
      decimals = decimalsOf(text);
      break;
  }
  store(rt, target, value, decimals);
}

int input(Runtime& rt) {
  rt.regs.option1 = 0;
  const Target target = takeTarget(rt);
  if (rt.regs.option2 & kInputPrompt) showPrompt(rt);
  const std::string text = enterLine(rt);
  if (target.given) storeTyped(rt, target, text);
  return 0;
}

constexpr int kHighestCharacterCode = 255;

int wait(Runtime& rt) {
  rt.regs.option1 = 0;
  const Target target = takeTarget(rt);
  if (rt.regs.option2 & kInputPrompt) {
    showPrompt(rt);
  } else {
    consoleStream("\nPress any key to continue...");
  }
  EventRecord& ev = eventRecord();
  consoleAtKeyWait();
  const int key = waitEvent() == kEventKey ? ev.lastKey : 0;
  ev.lastKey = key;
  if (target.given) {
    // A key with a code beyond the character codes (F1, the cursor keys)
    // has no character to store: it stores a blank like a click does.
    const char ch = key >= 1 && key <= kHighestCharacterCode ? static_cast<char>(key) : ' ';
    storeText(rt, target, std::string(1, ch));
  }
  return 0;
}

int opAcceptWait(Runtime& rt) {
  switch (rt.regs.option1) {
    case kInputInput: return input(rt);
    case kInputWait: return wait(rt);
    default: return accept(rt);
  }
}

}  // namespace

void registerInputStatements() {
  setStatementHandler(kStmtAcceptWait, opAcceptWait);
  setStatementHandler(kStmtInput, input);
}

}  // namespace quorix
