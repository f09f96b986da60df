// The dialog functions: MESSAGE, WARNING, CONFIRM and SHOWERROR show the
// runtime's message boxes, DBFMENU its file chooser. In batch runs the
// boxes are answered from --answer (see ui/batch_answers.h).
#include <string>

#include "library/builtin_functions.h"
#include "ui/message_boxes.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

// MESSAGE(title, text): a message box with OK; .F.
void fnMessage(Runtime& rt, int) {
  const std::string text = popTextArgument(rt);
  const std::string title = popTextArgument(rt);
  messageBox2(title, text);
  pushLogical(rt.stack, false);
}

// WARNING(title, text, icon): OK and Cancel; 1 for OK, 0 for Cancel.
void fnWarning(Runtime& rt, int) {
  const int icon = popCountArgument(rt);
  const std::string text = popTextArgument(rt);
  const std::string title = popTextArgument(rt);
  pushInteger(rt.stack, warningBox(title, text, icon) ? 1 : 0);
}

// CONFIRM(text): .T. for OK, .F. for Cancel.
void fnConfirm(Runtime& rt, int) {
  const std::string text = popTextArgument(rt);
  pushLogical(rt.stack, confirmBox(text));
}

// SHOWERROR(title, text): Abort, Retry, Ignore; 1, 2 or 3.
void fnShowError(Runtime& rt, int) {
  const std::string text = popTextArgument(rt);
  const std::string title = popTextArgument(rt);
  pushInteger(rt.stack, static_cast<int16_t>(choiceBox(title, text)));
}

// DBFMENU([mask [, title [, n]]]): the file chosen (default mask "*.DBF"),
// empty when cancelled. The third argument is taken and has no effect.
void fnDbfMenu(Runtime& rt, int count) {
  if (count >= 3) popEntry(rt.stack);
  const std::string title = count >= 2 ? popTextArgument(rt) : "";
  const std::string mask = count >= 1 ? popTextArgument(rt) : "*.DBF";
  std::string chosen;
  if (chooseFileMatching(mask.empty() ? "*.DBF" : mask, title, false, chosen) != 0) chosen.clear();
  pushTextCopy(rt, chosen.c_str());
}

}  // namespace

void registerDialogFunctions() {
  setBuiltinByName("MESSAGE", fnMessage);
  setBuiltinByName("WARNING", fnWarning);
  setBuiltinByName("CONFIRM", fnConfirm);
  setBuiltinByName("SHOWERROR", fnShowError);
  setBuiltinByName("DBFMENU", fnDbfMenu);
}

}  // namespace quorix
