// Formatting a value through a PICTURE: the function code first, then the
// template walked left to right against the value's text.
#include "core/picture_format.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/dates.h"
#include "core/number_text.h"
#include "core/value_settings.h"
#include "core/value_type.h"

namespace quorix {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool isNumberType(int type) { return type == kTypeInteger || type == kTypeNumeric; }

int templateDecimals(const std::string& layout) {
  const size_t point = layout.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(layout.size() - point - 1);
}

int literalCount(const std::string& layout) {
  int n = 0;
  for (char c : layout)
    if (!std::strchr("9#.X$*", c)) ++n;
  return n;
}

// x in `width` characters with `decimals`, or asterisks when it is wider.
std::string fixedText(double x, int width, int decimals) {
  if (width < 1) return "";
  char buf[kNumberWidthMax + 64];
  const int n = printFixed(buf, sizeof buf, x, width, decimals);
  if (n < 0 || n > width) return std::string(static_cast<size_t>(width), '*');
  return buf;
}

// "9" for every character of the value's text, with "." where the SET
// DECIMALS digits start.
std::string defaultNumericTemplate(const ValueSettings& settings, size_t length) {
  std::string layout(length, '9');
  const int decimals = settings.decimals;
  if (decimals > 0 && length > static_cast<size_t>(decimals))
    layout[length - static_cast<size_t>(decimals) - 1] = '.';
  return layout;
}

// The number merged into the template from the right; `decoration` is one
// of "(", "<", "C", "X" or 0 for none.
std::string signedNumber(double x, const std::string& layout, char decoration) {
  bool negative = false;
  if ((decoration == '(' || decoration == '<' || decoration == 'X') && x < 0) {
    x = -x;
    negative = true;
  }
  const int width = static_cast<int>(layout.size());
  const std::string digits = fixedText(x, width, templateDecimals(layout));
  std::string out(layout.size(), ' ');
  int from = static_cast<int>(digits.size()) - 1;
  for (int i = width - 1; i >= 0; --i) {
    const char t = layout[static_cast<size_t>(i)];
    if (!std::strchr("#9X$*.", t)) {
      out[static_cast<size_t>(i)] = t;
      continue;
    }
    const char c = from >= 0 ? digits[static_cast<size_t>(from)] : ' ';
    if (c == ' ' || c == '+' || c == '-') {
      // Everything left of a sign stays blank.
      if (c != ' ') out[static_cast<size_t>(i)] = c;
      for (int j = 0; j < i; ++j) out[static_cast<size_t>(j)] = ' ';
      break;
    }
    out[static_cast<size_t>(i)] = c;
    --from;
  }
  switch (decoration) {
    case 'C':
      if (x > 0) out += " CR";
      break;
    case 'X':
      if (negative) out += " DB";
      break;
    case '(':
      if (negative) out = "(" + out + ")";
      break;
    case '<':
      if (negative) out = "<" + out + ">";
      break;
    default: break;
  }
  return out;
}

std::string capped(std::string text) {
  if (text.size() > static_cast<size_t>(kPictureResultMax))
    text.resize(static_cast<size_t>(kPictureResultMax));
  return text;
}

// Walks the template: placeholders take the value's next character,
// literals are written as themselves and replace it unless `keepLiterals`.
std::string applyTemplate(const std::string& layout, const std::string& text, bool numeric,
                          bool keepLiterals) {
  const char first = layout.empty() ? 0 : layout[0];
  const char fill = first == '$' || first == '*' ? first : (first == '9' || first == '#') ? ' ' : 0;
  std::string out;
  size_t next = 0;
  bool significant = false;
  for (char t : layout) {
    const bool placeholder = isPlaceholder(t) || (numeric && t == '.');
    if (placeholder) {
      // A text shorter than its template ends the output.
      if (next >= text.size()) break;
      char c = text[next++];
      if (c != ' ' && c != '+' && c != '-') significant = true;
      if (t == '!') c = upper(c);
      if (fill && t == fill && c == ' ') c = fill;
      out += c;
      continue;
    }
    out += t == ',' && !significant ? (fill ? fill : ' ') : t;
    if (!keepLiterals) ++next;
  }
  return out;
}

// A Logical shown through a template of L or Y: the letter of its truth in
// that template's kind, T/F or Y/N, instead of the first character of its
// display text. Empty when the template has neither.
std::string logicalLetter(const std::string& layout, const std::string& text) {
  const size_t at = layout.find_first_of("LY");
  if (at == std::string::npos) return "";
  const bool truth = text.find_first_of("TtYy") != std::string::npos;
  if (layout[at] == 'Y') return truth ? "Y" : "N";
  return truth ? "T" : "F";
}

}  // namespace

bool isPlaceholder(char c) { return c != 0 && std::strchr("9#ANX!LY$*", c) != nullptr; }

bool isNumericTemplate(const std::string& layout) {
  if (layout.empty()) return false;
  int points = 0;
  for (char c : layout) {
    if (!std::strchr("$#*9X.,", c)) return false;
    if (c == '.') ++points;
  }
  return points <= 1;
}

PictureParts splitPicture(const char* picture) {
  PictureParts parts;
  if (!picture) return parts;
  const char* p = picture;
  if (*p == '@' && p[1]) {
    parts.function = upper(p[1]);
    p += 2;
    if (parts.function == 'S') {
      long width = 0;
      bool given = false;
      while (*p >= '0' && *p <= '9') {
        given = true;
        if (width <= kPictureScrollMax) width = width * 10 + (*p - '0');
        ++p;
      }
      if (!given || width < 1) width = kPictureScrollDefault;
      parts.scrollWidth = width > kPictureScrollMax ? kPictureScrollMax : static_cast<int>(width);
    }
    while (*p == ' ') ++p;
  }
  parts.layout = p;
  return parts;
}

std::string formatPicture(const ValueSettings& settings, const PictureValue& value,
                          const char* picture) {
  const PictureParts parts = splitPicture(picture);
  std::string layout = parts.layout;
  std::string text = value.text ? value.text : "";
  bool number = isNumberType(value.type);
  double x = number ? value.number : std::atof(text.c_str());
  switch (parts.function) {
    case '(':
    case '<':
    case 'C':
    case 'X':
      if (layout.empty()) layout = defaultNumericTemplate(settings, text.size());
      return capped(signedNumber(x, layout, parts.function));
    case 'N':
    case 'Z':
    case 'B':
      if (layout.empty()) layout = defaultNumericTemplate(settings, text.size());
      number = true;
      break;
    case '!':
      for (char& c : text) c = upper(c);
      if (layout.empty()) layout.assign(text.size(), '!');
      break;
    case 'A':
      if (layout.empty()) layout.assign(text.size(), 'A');
      break;
    case 'S':
      if (layout.empty()) layout.assign(static_cast<size_t>(parts.scrollWidth), 'X');
      break;
    case 'D':
    case 'E':
      if (layout.empty()) layout = settings.century ? "99/99/9999" : "99/99/99";
      if (parts.function == 'E') std::replace(layout.begin(), layout.end(), '/', '-');
      if (value.type == kTypeDate) {
        char buf[kDateTextMax];
        dateToText(settings, value.date, parts.function == 'D' ? 0 : 1, buf);
        text = buf;
      }
      break;
    default: break;
  }
  if (layout.empty()) return capped(text);
  if (value.type == kTypeLogical) {
    const std::string letter = logicalLetter(layout, text);
    if (!letter.empty()) text = letter;
  }
  const bool numericLayout = number && isNumericTemplate(layout);
  if (numericLayout) {
    const int decimals = templateDecimals(layout);
    text = fixedText(x, static_cast<int>(layout.size()) - literalCount(layout), decimals);
    const size_t point = text.find('.');
    if (x == 0 && point != std::string::npos && point > 0 && text[point - 1] == '0')
      text[point - 1] = ' ';
  } else if (number) {
    text = signedNumber(x, layout, 0);
  }
  const bool keep = parts.function == 'R' || (numericLayout && literalCount(layout) > 0);
  std::string out = applyTemplate(layout, text, numericLayout, keep);
  // @Z leaves a zero as blanks of the field's width.
  if (parts.function == 'Z' && x == 0) out.assign(out.size(), ' ');
  return capped(out);
}

}  // namespace quorix
