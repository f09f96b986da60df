// One step of an input script (--keys, or a line of stdin in batch mode):
// a typed key, or a user action on the windows written as an event token
// ("{Click 3,10}", "{Menu 1,2}", "{Close}").
#pragma once
#include <string>

namespace quorix {

enum class ScriptAction {
  kKey,
  kClick,
  kMenu,
  kButton,
  kClose,
  kVScroll,
  kHScroll,
  kMove,
  kSize,
  kWait
};

struct ScriptInput {
  ScriptAction action = ScriptAction::kKey;
  int key = 0;       // kKey: the runtime key code
  int first = 0;     // row, menu or scroll code; kWait: milliseconds
  int second = 0;    // column, item or scroll position
  std::string text;  // kButton: the button's text

  bool isKey() const { return action == ScriptAction::kKey; }
};

}  // namespace quorix
