// The memo editor's text as the key script edits it, and the copy-back of
// an edited text into its caller's buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/key_codes.h"
#include "ui/memo_copy_back.h"
#include "ui/memo_text_editor.h"

namespace quorix {
namespace {

// Two tables drive most of the checks. Each edit row gets a new MemoTextEditor, feeds it key codes
// one by one through apply(), and compares text() and modified() once the last key has closed it,
// so no row depends on another. A separate test follows the beep flag across two keys, and the
// copy-back rows call memoCopyBack() once each on a finished text.
constexpr int kCtrlHome = kKeyHome + kKeyCtrlCursorOffset;
constexpr int kCtrlEnd = kKeyEnd + kKeyCtrlCursorOffset;

struct EditCase {
  const char* name;
  std::string text;
  size_t limit;
  std::vector<int> keys;  // the last one closes the editor
  std::string expected;
  // Not simply whether keys were typed: Esc leaves "xkeep" in the text yet gives false, and 'x'
  // followed by Backspace gives false because the text is back to "ab".
  bool modified;
};

TEST(MemoTextEditor, KeysEditTheText) {
  const std::vector<EditCase> cases = {
      {"typing into an empty text", "", 200, {'a', 'b', 'c', kKeyMemoSave}, "abc", true},
      {"Enter inserts CR LF", "ab", 200, {kKeyRight, kKeyEnter, kKeyMemoSave}, "a\r\nb", true},
      {"Backspace takes a CR LF whole",
       "a\r\nb",
       200,
       {kCtrlEnd, kKeyLeft, kKeyBackspace, kKeyMemoSave},
       "ab",
       true},
      {"Del takes a CR LF whole", "a\r\nb", 200, {kKeyRight, kKeyDelete, kKeyMemoSave}, "ab", true},
      {"End and Home keep to the line",
       "ab\r\ncd",
       200,
       {kKeyEnd, 'x', kCtrlEnd, kKeyHome, 'y', kKeyMemoSave},
       "abx\r\nycd",
       true},
      {"Ctrl+Home goes to the start",
       "ab",
       200,
       {kCtrlEnd, kCtrlHome, 'z', kKeyMemoSave},
       "zab",
       true},
      {"the limit stops growth", "ab", 3, {'x', 'y', kKeyMemoSave}, "xab", true},
      {"a longer text loads whole and may shrink",
       "abcdef",
       3,
       {kKeyDelete, 'q', kKeyMemoSave},
       "qbcdef",
       true},
      {"Esc drops every change", "keep", 200, {'x', kKeyEsc}, "xkeep", false},
      {"a change undone is no change", "ab", 200, {'x', kKeyBackspace, kKeyMemoSave}, "ab", false},
  };
  for (const EditCase& c : cases) {
    MemoTextEditor editor(c.text, c.limit);
    bool closed = false;
    for (size_t i = 0; i < c.keys.size(); ++i) {
      closed = editor.apply(c.keys[i]);
      // Checked at every key, so a key that closes the editor too early fails at its own index,
      // just as a last key that leaves it open does.
      EXPECT_EQ(closed, i + 1 == c.keys.size()) << c.name << ", key " << i;
    }
    EXPECT_EQ(editor.text(), c.expected) << c.name;
    EXPECT_EQ(editor.modified(), c.modified) << c.name;
  }
}

TEST(MemoTextEditor, AKeyPastTheLimitBeeps) {
  MemoTextEditor editor("ab", 2);
  // The two characters already fill the limit of 2, so this key is refused. The flag describes the
  // latest key only: the cursor move after it clears it.
  editor.apply('x');
  EXPECT_TRUE(editor.beeped());
  editor.apply(kKeyLeft);
  EXPECT_FALSE(editor.beeped());
}

struct CopyBackCase {
  const char* name;
  std::string edited;
  // One byte of it goes to the terminating zero. At 200, 197 letters plus CR LF make 199 and fit;
  // after 198 letters the pair would need 200, so both halves are left out.
  size_t capacity;
  std::string expected;
};

TEST(MemoCopyBack, LineEndsAndTheBufferBound) {
  const std::vector<CopyBackCase> cases = {
      {"a lone CR gets its LF", "one\rtwo", 200, "one\r\ntwo"},
      {"CR LF stays", "one\r\ntwo", 200, "one\r\ntwo"},
      {"a CR at the end gets its LF", "one\r", 200, "one\r\n"},
      {"cut at the buffer, its zero counted", std::string(250, 'a'), 200, std::string(199, 'a')},
      {"never between CR and LF", std::string(198, 'a') + "\rb", 200, std::string(198, 'a')},
      {"a line end that fits whole stays", std::string(197, 'a') + "\rb", 200,
       std::string(197, 'a') + "\r\n"},
      {"an LF alone is kept as it is", "a\nb", 200, "a\nb"},
  };
  for (const CopyBackCase& c : cases)
    EXPECT_EQ(memoCopyBack(c.edited, c.capacity), c.expected) << c.name;
}

}  // namespace
}  // namespace quorix
