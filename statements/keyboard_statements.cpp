#include "statements/keyboard_statements.h"

#include "core/statement_options.h"
#include "statements/event_routines.h"
#include "ui/keyboard.h"
#include "ui/keyboard_queue.h"
#include "vm/operands.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

// KEYBOARD: every character of the text is read as typed, before any key
// typed later.
int stuffTypedKeys(Runtime& rt) {
  popString(rt);
  stuffKeys(rt.operands.rightString);
  return 0;
}

int discardTypedKeys(Runtime&) {
  discardTypeahead();
  return 0;
}

}  // namespace

void registerKeyboardStatements() {
  setOnVariant(kOnDiscardTypeahead, discardTypedKeys);
  setOnVariant(kOnStuffKeys, stuffTypedKeys);
}

}  // namespace quorix
