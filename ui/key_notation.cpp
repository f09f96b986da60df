/*
 * Turns keys written as text into runtime key codes, and a code back into text. One parser,
 * readScript(), serves both public parse functions, which differ in the callback that gets an
 * event token: one refuses it, the other stores it in sequence with the keys. Brace names are
 * looked up by keyCodeOfName(), which shares its name tables with keyNotation(), so a name added
 * there is both read and written. Inside braces a code of 0 means "no such key" and ends the
 * reading with an error.
 */
#include "ui/key_notation.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "ui/code_page.h"
#include "ui/event_tokens.h"
#include "ui/key_codes.h"

namespace quorix {
namespace {

struct NamedKey {
  const char* name;
  int code;
};

// Names are matched without regard to case; the first name of a code is the
// one keyNotation() writes.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", kKeyEnter},
    {"Esc", kKeyEsc},
    {"Tab", kKeyTab},
    {"Backspace", kKeyBackspace},
    {"BS", kKeyBackspace},
    {"Space", ' '},
    {"Home", kKeyHome},
    {"Up", kKeyUp},
    {"PgUp", kKeyPgUp},
    {"Left", kKeyLeft},
    {"Right", kKeyRight},
    {"End", kKeyEnd},
    {"Down", kKeyDown},
    {"PgDn", kKeyPgDn},
    {"Ins", kKeyInsert},
    {"Insert", kKeyInsert},
    {"Del", kKeyDelete},
    {"Delete", kKeyDelete},
    {"Shift+Tab", kKeyShiftTab},
    {"Shift+PadStar", kKeyShiftPadStar},
};

// The index is the offset from kKeyHome, so the order must follow key_codes.h. Entry 4 would be
// code 532, which has no key there; its empty name keeps Right at 528 + 5 = 533, and both users of
// the table skip it.
constexpr const char* kCursorNames[] = {"Home",  "Up",  "PgUp", "Left", "",
                                        "Right", "End", "Down", "PgDn"};

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

// "F1".."F16" gives 1..16, anything else 0.
int functionKeyNumber(std::string_view name) {
  if (name.size() < 2 || (name[0] != 'F' && name[0] != 'f')) return 0;
  int n = 0;
  auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
  // The digits must reach the end of the name: "F12" gives 12, while "F1x" and a bare "F" give 0.
  if (ec != std::errc() || end != name.data() + name.size()) return 0;
  return n >= 1 && n <= kFunctionKeyCount ? n : 0;
}

int cursorKeyCode(std::string_view name) {
  for (int i = 0; i < 9; ++i)
    if (*kCursorNames[i] && equalsNoCase(name, kCursorNames[i])) return kKeyHome + i;
  return 0;
}

// Reads one character at `pos`: a valid UTF-8 sequence gives its code
// point; any other byte stands for itself as a code-page byte (raw = true).
char32_t decodeUtf8(std::string_view text, size_t& pos, bool& raw) {
  unsigned char lead = static_cast<unsigned char>(text[pos]);
  // Bytes 0x80 to 0xC1 and from 0xF5 up cannot begin a UTF-8 sequence, so they get no continuation
  // bytes and stand for themselves.
  int extra = (lead >= 0xC2 && lead < 0xE0)   ? 1
              : (lead >= 0xE0 && lead < 0xF0) ? 2
              : (lead >= 0xF0 && lead < 0xF5) ? 3
                                              : 0;
  // Preset for the early returns below: a lead byte given back alone is raw, but an ASCII one is
  // not and still passes through the code page.
  raw = lead >= 0x80;
  // A sequence cut off by the end of the text gives only its first byte; the bytes after it are
  // read again by later calls.
  if (extra == 0 || pos + extra >= text.size()) {
    ++pos;
    return lead;
  }
  // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 further bytes. For C3
  // A9, 0xC3 & 0x1F is 3, and (3 << 6) | 0x29 gives U+00E9.
  char32_t ch = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char next = static_cast<unsigned char>(text[pos + i]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return lead;
    }
    ch = (ch << 6) | (next & 0x3F);
  }
  raw = false;
  pos += extra + 1;
  return ch;
}

// Reads keys into `keys`; an event token goes to `onEvent`, which may
// refuse it (false ends the reading).
template <typename OnEvent>
bool readScript(std::string_view text, std::vector<int>& keys, std::string& error,
                OnEvent&& onEvent) {
  size_t pos = 0;
  while (pos < text.size()) {
    char c = text[pos];
    if (c == '\r' || c == '\n') {
      // A line end is one Enter, whichever convention the text uses.
      keys.push_back(kKeyEnter);
      pos += (c == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      bool raw = false;
      char32_t ch = decodeUtf8(text, pos, raw);
      int byte = raw ? static_cast<int>(ch) : unicodeToCodePage(ch);
      if (byte < 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "character U+%04X has no code in the code page",
                      static_cast<unsigned>(ch));
        error = buf;
        return false;
      }
      keys.push_back(byte);
      continue;
    }
    // Must come before the search for '}', or a literal "{{" would be taken for the start of a
    // token.
    if (pos + 1 < text.size() && text[pos + 1] == '{') {
      keys.push_back('{');
      pos += 2;
      continue;
    }
    size_t close = text.find('}', pos);
    if (close == std::string_view::npos) {
      error = "unclosed '{' in keys: " + std::string(text.substr(pos));
      return false;
    }
    std::string_view token = text.substr(pos + 1, close - pos - 1);
    ScriptInput event;
    // Event tokens are tried before the repeat count is split off, so their parser sees the whole
    // text between the braces.
    switch (parseEventToken(token, event, error)) {
      case EventTokenResult::kMalformed: return false;
      case EventTokenResult::kEvent:
        if (!onEvent(event)) return false;
        pos = close + 1;
        continue;
      case EventTokenResult::kNotEvent: break;
    }
    std::string_view name = token;
    int repeat = 1;
    // The last star separates the count: "Down*3" gives the name "Down" and 3. A star in first
    // place is left as part of the name.
    if (size_t star = token.rfind('*'); star != std::string_view::npos && star > 0) {
      std::string_view count = token.substr(star + 1);
      auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), repeat);
      // An empty count, as in {Down*}, fails in from_chars and is refused too. The upper bound
      // limits how many keys one token can add.
      if (ec != std::errc() || end != count.data() + count.size() || repeat < 1 || repeat > 10000) {
        error = "bad repeat count in keys: {" + std::string(token) + "}";
        return false;
      }
      name = token.substr(0, star);
    }
    int code = 0;
    // A numeric code may carry a count as well: {#13*2} is code 13 twice.
    if (!name.empty() && name[0] == '#') {
      auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), code);
      if (ec != std::errc() || end != name.data() + name.size() || code < 1 || code > 65535)
        code = 0;
    } else {
      code = keyCodeOfName(name);
    }
    if (code == 0) {
      error = "unknown key name in keys: {" + std::string(token) + "}";
      return false;
    }
    keys.insert(keys.end(), repeat, code);
    pos = close + 1;
  }
  return true;
}

}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// Tries the name table, then function keys, then the Ctrl+ and Shift+ prefixes. "Ctrl+F3" gives
// 550 + 2 + 1000 = 1552, "Ctrl+Home" 528 + 11 = 539 and "Ctrl+C" 3.
int keyCodeOfName(std::string_view name) {
  for (const NamedKey& key : kNamedKeys)
    if (equalsNoCase(name, key.name)) return key.code;
  if (int n = functionKeyNumber(name)) return kKeyF1 + n - 1;
  if (startsWithNoCase(name, "Ctrl+")) {
    std::string_view rest = name.substr(5);
    if (int n = functionKeyNumber(rest)) return kKeyF1 + n - 1 + kKeyCtrlFunctionOffset;
    if (int code = cursorKeyCode(rest)) return code + kKeyCtrlCursorOffset;
    // Ctrl with a letter arrives as the ASCII control character.
    if (rest.size() == 1 && std::isalpha(static_cast<unsigned char>(rest[0])))
      return std::toupper(static_cast<unsigned char>(rest[0])) - 'A' + 1;
    return 0;
  }
  if (startsWithNoCase(name, "Shift+")) {
    int n = functionKeyNumber(name.substr(6));
    // Shift+F1 has no code, since translateKey() uses it to switch help mode on; it falls through
    // to 0.
    if (n >= 2) return kKeyF1 + n - 1 + kKeyShiftFunctionOffset;
  }
  return 0;
}

bool parseInputScript(std::string_view text, std::vector<ScriptInput>& script, std::string& error) {
  std::vector<int> keys;
  // Moves the keys collected so far into the script. It runs before each event is stored, so
  // "ab{Click 3,10}c" keeps its order, and once more at the end, which also delivers the keys read
  // before an error.
  auto flushKeys = [&] {
    for (int key : keys) {
      ScriptInput input;
      input.key = key;
      script.push_back(input);
    }
    keys.clear();
  };
  const bool read = readScript(text, keys, error, [&](const ScriptInput& event) {
    flushKeys();
    script.push_back(event);
    return true;
  });
  flushKeys();
  return read;
}

bool parseKeyNotation(std::string_view text, std::vector<int>& keys, std::string& error) {
  return readScript(text, keys, error, [&](const ScriptInput&) {
    error = "an event token where only keys may stand";
    return false;
  });
}

// The order of the tests picks the spelling. Printable codes go first, so 32 is written as a plain
// space and not {Space}; named keys precede the control letters, so 13 is {Enter} and not
// {Ctrl+M}. A code that no test claims is written by number.
std::string keyNotation(int code) {
  if (code == '{') return "{{";
  if (code >= 0x20 && code < 0x7F) return std::string(1, static_cast<char>(code));
  for (const NamedKey& key : kNamedKeys)
    if (key.code == code) return std::string("{") + key.name + "}";
  if (code >= kKeyF1 && code < kKeyF1 + kFunctionKeyCount)
    return "{F" + std::to_string(code - kKeyF1 + 1) + "}";
  int ctrlF = code - kKeyCtrlFunctionOffset - kKeyF1;
  if (ctrlF >= 0 && ctrlF < kFunctionKeyCount) return "{Ctrl+F" + std::to_string(ctrlF + 1) + "}";
  int shiftF = code - kKeyShiftFunctionOffset - kKeyF1;
  // Starts at 1 because {Shift+F1} could not be read back; 1650 is written as {#1650}.
  if (shiftF >= 1 && shiftF < kFunctionKeyCount)
    return "{Shift+F" + std::to_string(shiftF + 1) + "}";
  int ctrlCursor = code - kKeyCtrlCursorOffset - kKeyHome;
  if (ctrlCursor >= 0 && ctrlCursor < 9 && *kCursorNames[ctrlCursor])
    return std::string("{Ctrl+") + kCursorNames[ctrlCursor] + "}";
  if (code >= 1 && code <= 26)
    return std::string("{Ctrl+") + static_cast<char>('A' + code - 1) + "}";
  if (code >= 0x80 && code < 0x100) {
    std::string out;
    appendUtf8(out, codePageToUnicode(static_cast<unsigned char>(code)));
    return out;
  }
  return "{#" + std::to_string(code) + "}";
}

const char* keyNotationHelp() {
  // Static, so the returned pointer stays valid after the call.
  static const std::string help =
      std::string(
          "Key notation (--keys, and the lines of stdin in batch mode):\n"
          "  Plain characters are typed as themselves; a line end is {Enter}.\n"
          "  Special keys in braces, names without regard to case:\n"
          "    {Enter} {Esc} {Tab} {Backspace} {Space} {Ins} {Del}\n"
          "    {Home} {End} {PgUp} {PgDn} {Up} {Down} {Left} {Right}\n"
          "    {F1} .. {F16}   {Ctrl+F1} .. {Ctrl+F16}   {Shift+F2} .. {Shift+F16}\n"
          "    {Ctrl+Home} {Ctrl+End} {Ctrl+PgUp} {Ctrl+PgDn} {Ctrl+Up} {Ctrl+Down}\n"
          "    {Ctrl+Left} {Ctrl+Right}   {Shift+Tab}   {Ctrl+A} .. {Ctrl+Z}\n"
          "    {#n}        the runtime key code n (1 to 65535)\n"
          "    {Name*n}    the key n times, e.g. {Down*3}\n"
          "    {{          a literal '{'\n") +
      eventTokenHelp() +
      "  Characters outside ASCII are taken from UTF-8 into the console code page.\n"
      "  A key wait with no key left ends the run with status 2.\n";
  return help.c_str();
}

}  // namespace quorix
