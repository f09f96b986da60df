/*
 * Turns key values into the byte strings an index holds, and orders those strings. A value is
 * first classed as character or numeric, and a value of the other class than the index is refused.
 * Numbers and dates become the eight bytes of a double, low byte first; text and logicals are cut
 * to the key length. Stored keys are then padded with blanks, search keys are not.
 */
#include "db/index_key.h"

#include <cstring>

#include "core/error_numbers.h"
#include "core/value_type.h"
#include "db/index_page.h"

namespace quorix {

int indexKeyTypeOf(const BlockValue& v) {
  switch (v.type) {
    case kTypeCharacter:
    case kTypeLogical: return kIndexKeyCharacter;
    case kTypeNumeric:
    case kTypeInteger:
    case kTypeDate: return kIndexKeyNumeric;
    default: return -1;
  }
}

int indexKeyLengthOf(const BlockValue& v) {
  if (indexKeyTypeOf(v) == kIndexKeyNumeric) return 8;
  size_t n = v.type == kTypeLogical ? 1 : v.text.size();
  // Rounds up to an even length: 5 characters give 6, and a logical gives 2, so true is stored as
  // "Y" and a blank.
  return static_cast<int>((n + 1) & ~static_cast<size_t>(1));
}

std::string numericIndexKey(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::string key(8, '\0');
  for (int i = 0; i < 8; ++i) key[i] = static_cast<char>(bits >> (8 * i));
  return key;
}

namespace {

double numberAt(const char* p, size_t length) {
  uint64_t bits = 0;
  // A key shorter than eight bytes leaves the missing high bytes zero.
  for (size_t i = 0; i < 8 && i < length; ++i)
    bits |= static_cast<uint64_t>(static_cast<uint8_t>(p[i])) << (8 * i);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

double numericKeyValue(const std::string& key) { return numberAt(key.data(), key.size()); }

namespace {

int keyText(const BlockValue& v, int keyType, int keyLength, std::string& key, bool pad) {
  if (indexKeyTypeOf(v) != keyType) return kErrInvalidKeyOrDamagedIndex;
  if (keyType == kIndexKeyNumeric) {
    key = numericIndexKey(v.type == kTypeDate ? static_cast<double>(v.date) : v.number);
    return 0;
  }
  key = v.type == kTypeLogical ? std::string(v.logical ? "Y" : "N") : v.text;
  if (key.size() > static_cast<size_t>(keyLength)) key.resize(keyLength);
  if (pad) key.resize(keyLength, ' ');
  return 0;
}

}  // namespace

int storedIndexKey(const BlockValue& v, int keyType, int keyLength, std::string& key) {
  return keyText(v, keyType, keyLength, key, true);
}

int searchIndexKey(const BlockValue& v, int keyType, int keyLength, std::string& key) {
  return keyText(v, keyType, keyLength, key, false);
}

int compareIndexKeys(const std::string& stored, const std::string& search, int keyType) {
  return compareIndexKeyBytes(stored.data(), stored.size(), search.data(), search.size(), keyType);
}

int compareIndexKeyBytes(const char* stored, size_t storedLength, const char* search,
                         size_t searchLength, int keyType) {
  // Low byte first does not sort bytewise, so the doubles themselves are compared.
  if (keyType == kIndexKeyNumeric) {
    double a = numberAt(stored, storedLength), b = numberAt(search, searchLength);
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  // Only the common length counts: searching "AB" equals stored "ABCD", and an empty search key
  // equals any text key.
  size_t m = std::min(storedLength, searchLength);
  for (size_t i = 0; i < m; ++i) {
    unsigned char a = static_cast<unsigned char>(stored[i]);
    unsigned char b = static_cast<unsigned char>(search[i]);
    if (a != b) return a < b ? -1 : 1;
    // A zero byte shared by both keys ends the comparison as equal, whatever follows.
    if (a == 0) return 0;
  }
  return 0;
}

}  // namespace quorix
