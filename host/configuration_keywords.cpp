/*
 * Applies one configuration line by splitting it into a keyword and a value, looking the keyword
 * up in a table and storing through the member pointer found there. The table entry's kind decides
 * how the value is treated: numbers are checked against bounds, switches ignore it, and the text
 * goes to the editor setting. Only numbers are ever reported through the notice; other unusable
 * input is dropped silently.
 */
#include "host/configuration_keywords.h"

#include <cstdio>
#include <cstring>

#include "core/paths.h"
#include "language/tokenizer.h"

namespace quorix {
namespace {

enum class Kind {
  kNumber,  // a whole number within the bounds
  kSwitch,  // the keyword alone sets 1; a value is ignored
  kText,    // a text of at most `upper` characters
};

// The bounds are inclusive and apply to numbers; a text uses only the upper one, as its longest
// length. Numeric bounds must fit an int, because the accepted value is narrowed to one.
struct Keyword {
  const char* name;
  int Configuration::*setting;  // null for the text
  Kind kind;
  long long lower;
  long long upper;
};

// Lengths in characters. The longest keyword and value also size the message buffer in
// applyNumber, so a larger limit enlarges that buffer too.
constexpr size_t kKeywordMin = 4;
constexpr size_t kKeywordMax = 20;
constexpr size_t kValueMax = 79;

// In this order: an abbreviation selects the first name it begins with.
constexpr Keyword kKeywords[] = {
    {"PICTUREBUFFER", &Configuration::pictureBuffer, Kind::kNumber, 2000, 10000},
    {"FILES", &Configuration::files, Kind::kNumber, 10, 99},
    {"MEMVAR", &Configuration::memoryVariables, Kind::kNumber, 32, 1000},
    {"MEMSIZE", &Configuration::memorySize, Kind::kNumber, 400, 32000},
    {"CONFIRM", &Configuration::confirm, Kind::kNumber, 0, 1},
    {"DECIMALS", &Configuration::decimals, Kind::kNumber, 0, 7},
    {"MAXPROCEDURES", &Configuration::maxProcedures, Kind::kNumber, 0, 5000},
    {"MAXPROGRAMS", &Configuration::maxPrograms, Kind::kNumber, 0, 5000},
    {"NODAMNMUSIC", &Configuration::noMusic, Kind::kSwitch, 0, 0},
    {"MAXCODESZ", &Configuration::maxCodeSize, Kind::kNumber, 10000, 52000},
    {"IBMFONT", &Configuration::oemFont, Kind::kSwitch, 0, 0},
    {"TABSIZE", &Configuration::tabSize, Kind::kNumber, 1, 10},
    {"AUTOINDENT", &Configuration::autoIndent, Kind::kNumber, 0, 1},
    {"SHOWCODE", &Configuration::showCode, Kind::kNumber, 0, 1},
    {"DEBUGON", &Configuration::debugOn, Kind::kNumber, 0, 1},
    {"PRINTERR", &Configuration::printErrors, Kind::kNumber, 0, 1},
    {"DOCHAINS", &Configuration::doChains, Kind::kNumber, 0, 1},
    {"CAPTIONCOLOR", &Configuration::captionColor, Kind::kNumber, 0, 255},
    {"ACTBDRCOLOR", &Configuration::activeBorderColor, Kind::kNumber, 0, 255},
    {"INACTBDRCOLOR", &Configuration::inactiveBorderColor, Kind::kNumber, 0, 255},
    {"MENABLECOLOR", &Configuration::menuEnabledColor, Kind::kNumber, 0, 255},
    {"MDISABLCOLOR", &Configuration::menuDisabledColor, Kind::kNumber, 0, 255},
    {"MHILITECOLOR", &Configuration::menuHighlightColor, Kind::kNumber, 0, 255},
    {"ERASECOLOR", &Configuration::eraseColor, Kind::kNumber, 0, 255},
    {"GETCOLOR", &Configuration::getColor, Kind::kNumber, 0, 255},
    {"BORDER", &Configuration::windowType, Kind::kSwitch, 0, 0},
    {"WINDOWTYPE", &Configuration::windowType, Kind::kNumber, 0, 255},
    {"NOCOLOR", &Configuration::noColor, Kind::kSwitch, 0, 0},
    {"EDITOR", nullptr, Kind::kText, 0, 39},
    {"NEWUSER", &Configuration::newUser, Kind::kSwitch, 0, 0},
};
// Adding or removing a keyword means changing this count as well.
static_assert(sizeof kKeywords / sizeof kKeywords[0] == 30);

const Keyword* findKeyword(const std::string& word) {
  if (word.size() < kKeywordMin || word.size() > kKeywordMax) return nullptr;
  // Comparing only the length of the word makes it a prefix test, and the first match wins: MAXP
  // selects MAXPROCEDURES, while MAXPROG is needed for MAXPROGRAMS. A word longer than a name
  // fails at that name's terminator.
  for (const Keyword& k : kKeywords)
    if (std::strncmp(k.name, word.c_str(), word.size()) == 0) return &k;
  return nullptr;
}

// The value as a whole number: digits only, else false. The whole value
// is kept, so that a large number is seen as out of range rather than
// taken for a small one.
bool readNumber(const std::string& text, long long& out) {
  // Eighteen digits always fit a long long, so the sum below cannot overflow. Longer texts fail,
  // which the caller reports as out of range.
  if (text.empty() || text.size() > 18) return false;
  out = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

void applyNumber(Configuration& config, const Keyword& k, const std::string& keyword,
                 const std::string& value, const OutOfRangeNotice& notice) {
  long long number = 0;
  // Text that is not a number takes the same path as a number outside the bounds: TABSIZE with 0,
  // 11 or -1 is reported and the old setting stays.
  if (!readNumber(value, number) || number < k.lower || number > k.upper) {
    // The fixed wording takes 26 characters, so the longest keyword and value give 20 + 79 + 26 =
    // 125 and the terminator still fits in 131.
    char text[kKeywordMax + kValueMax + 32];
    std::snprintf(text, sizeof text, "Config.db %s :%s: out of Range", keyword.c_str(),
                  value.c_str());
    if (notice) notice(text);
    return;
  }
  config.*k.setting = static_cast<int>(number);
}

}  // namespace

void applyConfigurationLine(Configuration& config, const char* line,
                            const OutOfRangeNotice& notice) {
  Tokenizer tokens;
  tokens.setSource(line);
  tokens.setContext(kContextFunction);
  if (tokens.next() == kTokenEnd) return;
  std::string keyword = tokens.text();
  while (!keyword.empty() && keyword.back() == ' ') keyword.pop_back();
  // The table names are in capitals and the comparison is exact, so the keyword must be raised
  // before the lookup.
  keyword = upperAscii(keyword);
  std::string value;
  int cls = tokens.next();
  // The equal sign is optional: it is stepped over when present, and otherwise this token is
  // already the value.
  if (cls == kTokenRelation && tokens.value() == kRelEqual) cls = tokens.next();
  if (cls != kTokenEnd) value = std::string(tokens.text()).substr(0, kValueMax);
  const Keyword* k = findKeyword(keyword);
  if (!k) return;
  switch (k->kind) {
    case Kind::kSwitch: config.*k->setting = 1; break;
    case Kind::kText:
      // The setting pointer is null for this kind, so the editor is named directly. A value over
      // 39 characters is ignored, and a missing value empties the setting.
      if (value.size() <= static_cast<size_t>(k->upper)) config.editor = value;
      break;
    case Kind::kNumber: applyNumber(config, *k, keyword, value, notice); break;
  }
}

}  // namespace quorix
