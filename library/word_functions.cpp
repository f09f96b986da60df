// The word functions: SOUNDEX codes, names in mixed case (TONAME) and
// amounts spelled out for cheques (TOMONEY).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/number_text.h"
#include "library/builtin_functions.h"
#include "library/text_builder.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The digit of a coded letter (upper case), 0 for the letters that write
// nothing: vowels, H, W and Y.
char soundexDigit(char letter) {
  static const char kDigits[] = "01230120022455012683010707";
  return kDigits[letter - 'A'] == '0' ? 0 : kDigits[letter - 'A'];
}

// SOUNDEX(s): the first character, then up to three digits, filled with
// "0". A letter equal to the one read before it is skipped; an uncoded
// letter writes nothing but becomes the previous letter.
void fnSoundex(Runtime& rt, int) {
  const char* s = popTextArgument(rt);
  TextBuilder out(rt);
  if (*s) {
    char previous = upper(*s);
    out.add(previous);
    for (const char* p = s + 1; *p && *p != ',' && *p != '.' && out.length() < 4; ++p) {
      const char c = upper(*p);
      if (!isLetter(c) || c == previous) continue;
      previous = c;
      if (const char digit = soundexDigit(c)) out.add(digit);
    }
    out.addRepeated('0', 4 - out.length());
  }
  pushString(rt.stack, out.text());
}

// TONAME(s): each run of letters starts with a capital, the rest of it in
// lower case; any other character starts a new run.
void fnToName(Runtime& rt, int) {
  const char* s = popTextArgument(rt);
  TextBuilder out(rt);
  bool inRun = false;
  for (; *s; ++s) {
    if (isLetter(*s)) {
      out.add(inRun ? lower(*s) : upper(*s));
      inRun = true;
    } else {
      out.add(*s);
      inRun = false;
    }
  }
  pushString(rt.stack, out.text());
}

const char* const kOnes[] = {"",         "ONE ",     "TWO ",       "THREE ",    "FOUR ",
                             "FIVE ",    "SIX ",     "SEVEN ",     "EIGHT ",    "NINE ",
                             "TEN ",     "ELEVEN ",  "TWELVE ",    "THIRTEEN ", "FOURTEEN ",
                             "FIFTEEN ", "SIXTEEN ", "SEVENTEEN ", "EIGHTEEN ", "NINETEEN "};
const char* const kTens[] = {"",       "",       "TWENTY ",  "THIRTY ", "FORTY ",
                             "FIFTY ", "SIXTY ", "SEVENTY ", "EIGHTY ", "NINETY "};
const char* const kScales[] = {"", "THOUSAND ", "MILLION ", "BILLION ", "TRILLION "};
constexpr int kGroups = 5;
// The amounts that the scale words reach: below one quadrillion.
constexpr double kSpelledLimit = 1e15;

void addGroupWords(TextBuilder& out, int group) {
  if (group >= 100) {
    out.add(kOnes[group / 100]);
    out.add("HUNDRED ");
  }
  const int rest = group % 100;
  if (rest < 20) {
    out.add(kOnes[rest]);
  } else {
    out.add(kTens[rest / 10]);
    out.add(kOnes[rest % 10]);
  }
}

// The words of a whole number below one quadrillion, every word followed by
// one blank.
void addNumberWords(TextBuilder& out, int64_t number) {
  if (number == 0) {
    out.add("ZERO ");
    return;
  }
  int groups[kGroups];
  for (int& g : groups) {
    g = static_cast<int>(number % 1000);
    number /= 1000;
  }
  for (int i = kGroups - 1; i >= 0; --i) {
    if (groups[i] == 0) continue;
    addGroupWords(out, groups[i]);
    out.add(kScales[i]);
  }
}

// TOMONEY(x [, conj, suffix]): the whole amount in words, conj, then the
// cents ("NO" for none) and suffix. A negative amount is spelled with
// "MINUS " before it; an amount too large to spell, or no number at all,
// gives the empty text.
void fnToMoney(Runtime& rt, int count) {
  const char* suffix = "/100 DOLLARS";
  const char* conj = "AND ";
  if (count >= 3) suffix = popTextArgument(rt);
  if (count >= 2) conj = popTextArgument(rt);
  double x = popNumberArgument(rt);
  TextBuilder out(rt);
  if (std::isfinite(x) && std::fabs(x) < kSpelledLimit) {
    if (x < 0) {
      out.add("MINUS ");
      x = -x;
    }
    // Split the amount as it prints to the cent, so that 1.999 is two
    // dollars and no cents rather than one dollar and 100 cents.
    char amount[40];
    printFixed(amount, sizeof amount, x, 0, 2);
    const char* point = std::strchr(amount, '.');
    const int64_t whole = std::strtoll(amount, nullptr, 10);
    const bool noCents = point == nullptr || (point[1] == '0' && point[2] == '0');
    addNumberWords(out, whole);
    out.add(conj);
    if (noCents) {
      out.add("NO");
    } else {
      out.add(point[1]);
      out.add(point[2]);
    }
    out.add(suffix);
  }
  pushString(rt.stack, out.text());
}

}  // namespace

void registerWordFunctions() {
  setBuiltinByName("SOUNDEX", fnSoundex);
  setBuiltinByName("TONAME", fnToName);
  setBuiltinByName("TOMONEY", fnToMoney);
}

}  // namespace quorix
