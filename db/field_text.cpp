/*
 * Translates between typed values and the fixed-width text of a record. The readers and the put
 * functions work on the bytes a field points to, so a put alters the record buffer in place.
 * storeFieldValue sits on top: it checks that the area can take a write, converts by field type
 * and calls a put, after which markStored sets the change flags and refreshes the cached value.
 * Memo and Picture stores go to the memo layer instead.
 */
#include "db/field_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/dates.h"
#include "core/number_text.h"
#include "core/value_type.h"
#include "db/database.h"
#include "db/day_number.h"
#include "db/memo_file.h"
#include "db/memo_text.h"
#include "db/os_error_map.h"
#include "db/work_area.h"

namespace quorix {

namespace {

char* bytesOf(VariableRecord& f) { return static_cast<char*>(f.data); }
const char* bytesOf(const VariableRecord& f) { return static_cast<const char*>(f.data); }

// The cached value is reread from the stored text, not taken from the caller, so it matches what
// the record holds: a number too wide for its field is stored as asterisks and caches 0. Call it
// after the put.
void markStored(WorkArea& w, VariableRecord& f) {
  f.flags |= kFlagModified;
  w.changeFlags |= kRecordChanged;
  loadFieldValue(f);
}

bool isTrueLetter(char c) { return c == 'T' || c == 't' || c == 'Y' || c == 'y'; }

}  // namespace

uint8_t fieldTypeFromLetter(char letter) {
  switch (letter) {
    case 'C': return kTypeCharacter;
    case 'N': return kTypeNumeric;
    case 'L': return kTypeLogical;
    case 'D': return kTypeDate;
    case 'M': return kTypeMemo;
    case 'P': return kTypePicture;
    default: return 0xFF;
  }
}

std::string fieldText(const VariableRecord& f) { return std::string(bytesOf(f), f.width); }

// Field bytes have no terminator and may be followed directly by the next field's digits, so
// strtod needs a terminated copy. The width must not exceed kMaxFieldWidth.
double fieldNumber(const VariableRecord& f) {
  char text[kMaxFieldWidth + 1];
  std::memcpy(text, bytesOf(f), f.width);
  text[f.width] = 0;
  return std::strtod(text, nullptr);  // blanks and asterisks give 0
}

// The first character that is not a space decides, so " T" is true; a blank field is false.
bool fieldLogical(const VariableRecord& f) {
  for (int i = 0; i < f.width; ++i) {
    char c = bytesOf(f)[i];
    if (c != ' ') return isTrueLetter(c);
  }
  return false;
}

// Reads four, two and two characters as year, month and day, skipping spaces: "2024 3 5" gives
// 2024, 3, 5. A short field, a stray character or an impossible date gives 0, so callers cannot
// tell these from a blank date.
int32_t fieldDate(const VariableRecord& f) {
  if (f.width < 8) return 0;
  int parts[3] = {0, 0, 0};
  const int widths[3] = {4, 2, 2};
  const char* p = bytesOf(f);
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < widths[k]; ++i, ++p) {
      if (*p == ' ') continue;
      if (*p < '0' || *p > '9') return 0;
      parts[k] = parts[k] * 10 + (*p - '0');
    }
  }
  int32_t n = dayNumberFromYmd(parts[0], parts[1], parts[2]);
  return n < 0 ? 0 : n;
}

long fieldBlockNumber(const VariableRecord& f) {
  long block = 0;
  for (int i = 0; i < f.width; ++i) {
    char c = bytesOf(f)[i];
    // Spaces and zero bytes are skipped wherever they stand, so a blank field gives block 0, not
    // an error.
    if (c == ' ' || c == 0) continue;
    if (c < '0' || c > '9') return -1;
    block = block * 10 + (c - '0');
    // Testing after each digit stops a long row of digits before the product can overflow a 64-bit
    // long.
    if (block > 0x7FFFFFFFL) return -1;
  }
  return block;
}

// Types without a case keep no cached value here; their `value` member is left as it was.
void loadFieldValue(VariableRecord& f) {
  switch (f.type) {
    case kTypeNumeric: f.value.numeric = fieldNumber(f); break;
    case kTypeDate: f.value.date = fieldDate(f); break;
    case kTypeLogical: f.value.integer = fieldLogical(f) ? 1 : 0; break;
    default: break;
  }
}

void formatNumberField(char* out, int width, int decimals, double value) {
  char text[400];
  // Negative zero compares equal to 0, so the assignment drops its sign.
  if (value == 0) value = 0;  // no "-0.00"
  // The largest double has 309 digits before the point; with a sign, the point and 60 decimals
  // that is 371 characters, which fits `text`. Infinity and NaN take the asterisk path.
  int n = std::isfinite(value)
              ? printFixed(text, sizeof text, value, width, decimals > 60 ? 60 : decimals)
              : -1;
  if (n < 0 || n > width) {
    std::memset(out, '*', static_cast<size_t>(width));
  } else {
    std::memcpy(out, text, static_cast<size_t>(width));
  }
}

// A Numeric field of width 5 with 2 decimals becomes " 0.00". Flags and cached value are not
// touched.
void blankField(VariableRecord& f) {
  if (f.type == kTypeNumeric)
    formatNumberField(bytesOf(f), f.width, f.decimals, 0.0);
  else
    std::memset(bytesOf(f), ' ', f.width);
}

// Longer text is cut and shorter text padded, so no old bytes remain: in a field of width 4, "ab"
// leaves two spaces after it.
void putText(VariableRecord& f, const char* text, size_t length) {
  size_t n = length < f.width ? length : f.width;
  std::memcpy(bytesOf(f), text, n);
  std::memset(bytesOf(f) + n, ' ', f.width - n);
}

void putNumber(VariableRecord& f, double value) {
  formatNumberField(bytesOf(f), f.width, f.decimals, value);
}

void putLogical(VariableRecord& f, bool value) {
  bytesOf(f)[0] = value ? 'Y' : 'N';
  if (f.width > 1) std::memset(bytesOf(f) + 1, ' ', f.width - 1u);
}

void putDate(VariableRecord& f, int32_t dayNumber) {
  char text[32];
  if (dayNumber == 0) {
    std::memset(text, ' ', 8);
  } else {
    int y, m, d;
    ymdFromDayNumber(dayNumber, y, m, d);
    // The remainders hold each part to its fixed number of digits, so the text is exactly the 8
    // characters putText is given.
    std::snprintf(text, sizeof text, "%04u%02u%02u", unsigned(y) % 10000, unsigned(m) % 100,
                  unsigned(d) % 100);
  }
  putText(f, text, 8);
}

void putBlockNumber(VariableRecord& f, long block) {
  if (block <= 0) {
    std::memset(bytesOf(f), ' ', f.width);
    return;
  }
  char text[kMaxFieldWidth + 24];
  int width = f.width > kMaxFieldWidth ? kMaxFieldWidth : f.width;
  int n = std::snprintf(text, sizeof text, "%*ld", width, block);
  // A number wider than the field becomes asterisks, which fieldBlockNumber later reports as -1
  // instead of a shortened, wrong block.
  if (n > width) std::memset(text, '*', static_cast<size_t>(width));
  std::memcpy(bytesOf(f), text, static_cast<size_t>(width));
}

std::string dateDisplayText(const Database& db, int32_t dayNumber) {
  char text[kDateTextMax];
  dateToText(db.values, dayNumber, text);
  return text;
}

// Apart from Memo and Picture fields, each refusal returns before a put, so a mismatched type or
// unreadable date leaves the field's old bytes and flags alone.
int storeFieldValue(WorkArea& w, VariableRecord& f, const BlockValue& v) {
  // Past either end there is no record for the store to reach; refusing it
  // beats dropping it silently when the record is written.
  if (!w.appendPending && (w.eof || w.bof)) return boundaryState(w);
  if (w.readOnly) return kErrFileWriteError;
  const bool isText = v.type == kTypeCharacter || v.type == kTypeMemo;
  switch (f.type) {
    case kTypeLogical:
      if (v.type == kTypeLogical)
        putLogical(f, v.logical);
      else if (isText)
        putLogical(f, !v.text.empty() && isTrueLetter(v.text[0]));
      else
        return kErrTypeMismatchOrArrayElement;
      break;
    case kTypeDate:
      if (v.type == kTypeDate) {
        putDate(f, v.date);
      } else if (isText) {
        int32_t n = 0;
        if (!dateFromText(w.database->values, v.text.c_str(), &n)) return kErrInvalidDate;
        putDate(f, n);
      } else {
        return kErrTypeMismatchOrArrayElement;
      }
      break;
    case kTypeNumeric:
      if (v.type == kTypeNumeric || v.type == kTypeInteger)
        putNumber(f, v.number);
      else if (isText)
        putNumber(f, std::strtod(v.text.c_str(), nullptr));
      else
        return kErrTypeMismatchOrArrayElement;
      break;
    case kTypeCharacter:
      if (isText) {
        putText(f, v.text.data(), v.text.size());
      } else if (v.type == kTypeLogical) {
        putText(f, v.logical ? "Y" : "N", 1);
      } else if (v.type == kTypeDate) {
        std::string t = dateDisplayText(*w.database, v.date);
        putText(f, t.data(), t.size());
      } else if (v.type == kTypeNumeric || v.type == kTypeInteger) {
        char t[32];
        // `t` gets no terminator, so the length 17 is passed along explicitly.
        formatNumberField(t, 17, w.database->settings.decimals, v.number);
        putText(f, t, 17);
      } else {
        return kErrTypeMismatchOrArrayElement;
      }
      break;
    case kTypeMemo:
      if (!isText) return kErrMemoFieldOrBlockError;
      // Returns directly, bypassing markStored, as the Picture case does; the memo layer's result
      // is the result of the store.
      return storeMemoText(w, f, v.text.data(), v.text.size());
    case kTypePicture:
      if (v.type != kTypePicture) return kErrStoreMismatchOrNoReference;
      return storePicture(w, f, reinterpret_cast<const uint8_t*>(v.text.data()), v.text.size());
    default: return kErrTypeMismatchOrArrayElement;
  }
  markStored(w, f);
  return 0;
}

}  // namespace quorix
