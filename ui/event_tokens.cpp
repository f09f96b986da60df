/*
 * Turns the text between the braces of an input script into one ScriptInput, guided by a table
 * that gives each event's name, action, operand count and limits. parseEventToken splits the token
 * at its first blank, finds the row by name and reads the operands that row asks for. A name
 * outside the table gives kNotEvent, so the caller may still try it as a key. Once a name matches,
 * bad operands give kMalformed and a message, not a second try as something else.
 */
#include "ui/event_tokens.h"

#include <charconv>

#include "ui/key_notation.h"

namespace quorix {
namespace {

// The operand count picks the branch in parseEventToken. The maxima are inclusive and the lower
// bound is 0 in readNumber, so {Click 0,9999} passes and {Click 0,10000} does not.
struct EventName {
  const char* name;
  ScriptAction action;
  int operands;  // 0 none, 1 a number, 2 two numbers, -1 a text
  int firstMax, secondMax;
};

constexpr int kCellMax = 9999;
constexpr int kScrollCodeMax = 8;  // the end-of-scroll code
constexpr int kScrollPosMax = 32767;
constexpr int kMenuMax = 99;
constexpr int kWaitMsMax = 600000;

constexpr EventName kEvents[] = {
    {"Click", ScriptAction::kClick, 2, kCellMax, kCellMax},
    {"Menu", ScriptAction::kMenu, 2, kMenuMax, kMenuMax},
    {"Button", ScriptAction::kButton, -1, 0, 0},
    {"Close", ScriptAction::kClose, 0, 0, 0},
    {"VScroll", ScriptAction::kVScroll, 2, kScrollCodeMax, kScrollPosMax},
    {"HScroll", ScriptAction::kHScroll, 2, kScrollCodeMax, kScrollPosMax},
    {"Move", ScriptAction::kMove, 2, kCellMax, kCellMax},
    {"Size", ScriptAction::kSize, 2, kCellMax, kCellMax},
    {"Wait", ScriptAction::kWait, 1, kWaitMsMax, 0},
};

// Strips blanks only; a tab stays and makes a number unreadable.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The whole text must be one number: " 7 " gives 7, while "7x", "+7" and an empty text fail. The
// range test comes after the parse, so a refused 10000 or -1 has already been stored in `out`.
bool readNumber(std::string_view s, int max, int& out) {
  s = trimmed(s);
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0 && out <= max;
}

}  // namespace

EventTokenResult parseEventToken(std::string_view token, ScriptInput& out, std::string& error) {
  // Without a blank the name is the whole token and the rest is empty. "Click 3,4" gives "Click"
  // and "3,4".
  const size_t space = token.find(' ');
  const std::string_view name = token.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? "" : token.substr(space + 1);
  for (const EventName& e : kEvents) {
    if (!equalsNoCase(name, e.name)) continue;
    // Clears what an earlier token left behind. The action is set before the operands are checked,
    // so `out` means something only when the result is kEvent.
    out = ScriptInput{};
    out.action = e.action;
    const std::string shown = "{" + std::string(token) + "}";
    if (e.operands == 0) {
      if (!trimmed(rest).empty()) {
        error = "the event " + shown + " takes no operands";
        return EventTokenResult::kMalformed;
      }
      return EventTokenResult::kEvent;
    }
    if (e.operands < 0) {
      // Only the outer blanks go: "Button  Save As " presses "Save As".
      out.text = std::string(trimmed(rest));
      if (out.text.empty()) {
        error = "the event " + shown + " needs the button's text";
        return EventTokenResult::kMalformed;
      }
      return EventTokenResult::kEvent;
    }
    if (e.operands == 1) {
      if (!readNumber(rest, e.firstMax, out.first)) {
        error =
            "the event " + shown + " needs a number (at most " + std::to_string(e.firstMax) + ")";
        return EventTokenResult::kMalformed;
      }
      return EventTokenResult::kEvent;
    }
    // Only the first comma splits. In "1,2,3" the second operand is "2,3", which readNumber
    // refuses because text follows the 2.
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos ||
        !readNumber(rest.substr(0, comma), e.firstMax, out.first) ||
        !readNumber(rest.substr(comma + 1), e.secondMax, out.second)) {
      error = "the event " + shown + " needs two numbers (at most " + std::to_string(e.firstMax) +
              " and " + std::to_string(e.secondMax) + ")";
      return EventTokenResult::kMalformed;
    }
    return EventTokenResult::kEvent;
  }
  return EventTokenResult::kNotEvent;
}

const char* eventTokenHelp() {
  return "  Events (what a window would report; rows and columns count from 0):\n"
         "    {Click r,c}      a left click on cell r,c of the current output window\n"
         "    {Menu h,v}       choosing item v of menu h (as HMENU() and VMENU() report)\n"
         "    {Button text}    pressing the push button labelled text\n"
         "    {Close}          the system Close command of the main window\n"
         "    {VScroll code,pos} {HScroll code,pos}   a scroll-bar action: code 0 line up,\n"
         "                     1 line down, 2 page up, 3 page down, 4 thumb at pos, 8 end\n"
         "    {Move r,c}       a window moved so that MROW() and MCOL() give r and c\n"
         "    {Size r,c}       a window sized to r rows and c columns\n"
         "    {Wait ms}        answer the messages of other programs (DDE) for ms\n"
         "                     milliseconds before the next key is read\n";
}

}  // namespace quorix
