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
  return static_cast<int>((n + 1) & ~static_cast<size_t>(1));
}

std::string numericIndexKey(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::string key(8, '\0');
  for (int i = 0; i < 8; ++i) key[i] = static_cast<char>(bits >> (8 * i));
  return key;
}

double numericKeyValue(const std::string& key) {
  uint64_t bits = 0;
  for (int i = 0; i < 8 && i < static_cast<int>(key.size()); ++i)
    bits |= static_cast<uint64_t>(static_cast<uint8_t>(key[i])) << (8 * i);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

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
  if (keyType == kIndexKeyNumeric) {
    double a = numericKeyValue(stored), b = numericKeyValue(search);
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  size_t m = std::min(stored.size(), search.size());
  for (size_t i = 0; i < m; ++i) {
    unsigned char a = static_cast<unsigned char>(stored[i]);
    unsigned char b = static_cast<unsigned char>(search[i]);
    if (a != b) return a < b ? -1 : 1;
    if (a == 0) return 0;
  }
  return 0;
}

}  // namespace quorix
