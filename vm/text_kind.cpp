/*
 * Tests the narrowest kinds first, so "T" is Logical, not Character; text with no letters that is
 * no date, even empty, is Numeric.
 */
#include "vm/text_kind.h"

#include <cstring>

#include "core/dates.h"
#include "core/value_type.h"

namespace quorix {

int textKind(const ValueSettings& values, const char* text) {
  size_t length = std::strlen(text);
  // Without the length test, strchr would match an empty text's terminator.
  if (length == 1 && std::strchr("YNTFyntf", text[0])) return kTypeLogical;
  int32_t day;
  if (length >= 8 && length <= 10 && dateFromText(values, text, &day)) return kTypeDate;
  for (const char* p = text; *p; ++p)
    if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')) return kTypeCharacter;
  return kTypeNumeric;
}

}  // namespace quorix
