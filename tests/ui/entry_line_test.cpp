// The field editor key by key: what the keys make of the text, where they
// leave the cursor, which key ends the field, and when it beeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/entry_line.h"
#include "ui/key_codes.h"

namespace quorix {
namespace {

// One run of a FieldEditor: the keys go in one at a time until one ends the field, and keys listed
// after that one are never applied.
struct Case {
  const char* what;
  std::string start;
  int width;
  std::vector<int> keys;
  EntrySettings settings;
  std::string text;  // the text at the end (trailing blanks dropped)
  int endedBy;       // the key that ended the field, 0 when none did
  int beeps;
};

TEST(FieldEditor, KeysOfFieldEntry) {
  // Traced cases: with confirm set and a width of 3, the cursor stays on the last cell after
  // "abc", so 'd' overwrites 'c' and gives "abd". In "ab" of width 2, Left beeps at once, the
  // first Right moves to the last cell and the second beeps, which makes 2.
  const Case cases[] = {
      {"typing", "", 5, {'a', 'b', kKeyEnter}, {}, "ab", kKeyEnter, 0},
      {"filling the last position ends it", "", 3, {'a', 'b', 'c', 'd'}, {}, "abc", 'c', 0},
      {"SET CONFIRM keeps it open",
       "",
       3,
       {'a', 'b', 'c', 'd', kKeyEsc},
       {true, false},
       "abd",
       kKeyEsc,
       0},
      {"SET BELL beeps at the last position", "", 2, {'a', 'b'}, {false, true}, "ab", 'b', 1},
      {"Backspace at the start beeps", "xy", 4, {kKeyBackspace, kKeyEnter}, {}, "xy", kKeyEnter, 1},
      {"Backspace deletes before",
       "",
       6,
       {'a', 'b', 'c', kKeyBackspace, kKeyEnter},
       {},
       "ab",
       kKeyEnter,
       0},
      {"Left at the start and Right at the end beep",
       "ab",
       2,
       {kKeyLeft, kKeyRight, kKeyRight, kKeyEnter},
       {},
       "ab",
       kKeyEnter,
       2},
      {"Del shifts the rest left",
       "abcd",
       5,
       {kKeyRight, kKeyDelete, kKeyEnter},
       {},
       "acd",
       kKeyEnter,
       0},
      {"Ctrl+Y clears to the end", "abcd", 5, {kKeyRight, 25, kKeyEnter}, {}, "a", kKeyEnter, 0},
      {"Ins inserts, the last cell falls off",
       "abc",
       3,
       {kKeyInsert, 'X', kKeyInsert, kKeyEnter},
       {},
       "Xab",
       kKeyEnter,
       0},
      {"a cursor key ends it", "", 4, {'q', kKeyDown}, {}, "q", kKeyDown, 0},
      {"a start longer than the field is cut", "abcdef", 3, {kKeyEnter}, {}, "abc", kKeyEnter, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FieldEditor editor(c.start, c.width);
    // Declared per case but outside the key loop, so one insert state is handed to every key of a
    // case and none leaks into the next.
    bool insert = false;
    int endedBy = 0, beeps = 0;
    for (int key : c.keys) {
      const bool ended = editor.apply(key, c.settings, insert);
      // Asked after each key and before the break, so a beep from the key that ends the field
      // still counts, as 'b' does in the bell case. The flag must cover the latest key only:
      // Backspace then Enter expects 1, not 2.
      beeps += editor.beeped();
      if (ended) {
        endedBy = editor.exitKey();
        break;
      }
    }
    EXPECT_EQ(editor.trimmed(), c.text);
    EXPECT_EQ(endedBy, c.endedBy);
    EXPECT_EQ(beeps, c.beeps);
    // The width stays that of the field, even when the start text was shorter or had to be cut.
    EXPECT_EQ(editor.width(), c.width);
  }
}

TEST(FieldEditor, ReportsTheCellsAKeyChanged) {
  FieldEditor editor("abcd", 6);
  bool insert = false;
  int from = 0, to = 0;
  editor.apply(kKeyRight, {}, insert);
  // Moving the cursor alters no cell, so there is no range to report.
  EXPECT_FALSE(editor.lastChange(from, to));
  editor.apply(kKeyDelete, {}, insert);  // "acd  "
  // The cursor is on cell 1, so "abcd" becomes "acd" and cells 1, 2 and 3 differ, the last turning
  // blank. The range is half open: to is 4, one past the last changed cell.
  ASSERT_TRUE(editor.lastChange(from, to));
  EXPECT_EQ(from, 1);
  EXPECT_EQ(to, 4);
  EXPECT_TRUE(editor.changed());
}

}  // namespace
}  // namespace quorix
