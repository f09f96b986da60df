#include "ui/memo_editor.h"

#include "platform/memo_editor_window.h"
#include "platform/window_system.h"
#include "ui/code_page.h"
#include "ui/console.h"
#include "ui/console_record.h"
#include "ui/console_state.h"
#include "ui/frontend.h"
#include "ui/keyboard.h"
#include "ui/memo_copy_back.h"
#include "ui/memo_text_editor.h"
#include "ui/message_boxes.h"
#include "ui/outside_messages.h"

namespace quorix {
namespace {

// The key script edits the text where no window shows it.
std::string editByKeys(const std::string& text, size_t limit, bool& modified) {
  MemoTextEditor editor(text, limit);
  while (!editor.apply(waitKey()))
    if (editor.beeped()) consoleBeep();
  modified = editor.modified();
  return editor.text();
}

// The control shows every line end as one: CR LF and a lone CR alike.
std::u32string shownText(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte == '\r') {
      out += U'\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      continue;
    }
    out += codePageToUnicode(byte);
  }
  return out;
}

// Back to code-page bytes; a line end becomes a CR, which the copy-back
// completes with its LF.
std::string storedText(const std::u32string& text) {
  std::string out;
  for (char32_t ch : text) {
    if (ch == U'\n') {
      out += '\r';
      continue;
    }
    const int byte = unicodeToCodePage(ch);
    out += static_cast<char>(byte < 0 ? '?' : byte);
  }
  return out;
}

bool editInWindow(std::string& edited, size_t limit, bool& modified, const MemoEditPlace& place,
                  const std::string& title) {
  const ConsoleRecord& main = mainConsole();
  platform::MemoWindowRequest request;
  request.title = codePageToUtf8(title);
  request.outer = {place.left * main.cellWidth, place.top * main.cellHeight,
                   place.cols * main.cellWidth + 22, place.rows * main.cellHeight};
  request.text = shownText(edited);
  request.limit = static_cast<int>(limit);
  std::u32string text = request.text;
  if (!platform::runMemoEditorWindow(request, text, modified)) return false;
  if (modified) edited = storedText(text);
  return true;
}

}  // namespace

int memoEdit(std::string& text, size_t capacity, size_t limit, bool& modified,
             const MemoEditPlace& place, const std::string& title) {
  modified = false;
  const StatementWait inEditor;
  std::string edited = text;
  // A key script cannot type into the window's text control: where one
  // drives the run, or nobody can type, the script edits the text.
  if (batchMode() || frontendOptions().keysGiven || !platform::displayTakesInput()) {
    edited = editByKeys(text, limit, modified);
  } else if (!editInWindow(edited, limit, modified, place, title)) {
    messageBox2(stringTableText(1), stringTableText(2));
    return 0;
  }
  if (!modified) return 0;
  const int before = static_cast<int>(text.size());
  text = memoCopyBack(edited, capacity);
  return static_cast<int>(text.size()) - before;
}

}  // namespace quorix
