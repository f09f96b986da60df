#include "tarnel2/value_text.h"

#include <sybdb.h>
#include <sybfront.h>

#include "tarnel2/dblib_types.h"

namespace quorix {

namespace {

// Room for the text of any fixed-size value: a datetime, money or float
// needs fewer than 40 characters.
constexpr std::int32_t kFixedTextRoom = 64;

std::size_t binarySize(int type) {
  switch (type) {
    case kSqlInt1: return sizeof(DBTINYINT);
    case kSqlInt2: return sizeof(DBSMALLINT);
    case kSqlInt4: return sizeof(DBINT);
    case kSqlMoney: return sizeof(DBMONEY);
    case kSqlDatetime: return sizeof(DBDATETIME);
    case kSqlFlt8: return sizeof(DBFLT8);
    default: return 0;
  }
}

bool convertTo(int sourceType, const void* source, std::int32_t length, int type,
               std::vector<unsigned char>& out) {
  if (type == kSqlChar) {
    const auto* bytes = static_cast<const unsigned char*>(source);
    out.assign(bytes, bytes + length);
    return true;
  }
  const std::size_t size = binarySize(type);
  if (size == 0) return false;
  out.assign(size, 0);
  return dbconvert(nullptr, sourceType, static_cast<const BYTE*>(source), length, type, out.data(),
                   static_cast<DBINT>(size)) > 0;
}

}  // namespace

std::string valueText(int type, const unsigned char* data, std::int32_t length) {
  if (data == nullptr || length < 0) return {};
  // A client may name a wider type than the column holds: reading it would
  // run past the value.
  const std::size_t fixed = binarySize(type);
  if (fixed > 0 && static_cast<std::size_t>(length) < fixed) return {};
  std::vector<char> buffer(static_cast<std::size_t>(length) + kFixedTextRoom + 1, '\0');
  // -1: the text is zero-terminated and not padded; the buffer holds it whole.
  const DBINT written =
      dbconvert(nullptr, type, data, length, SYBCHAR, reinterpret_cast<BYTE*>(buffer.data()), -1);
  if (written < 0) return {};
  return std::string(buffer.data(), static_cast<std::size_t>(written));
}

bool valueFromText(int type, std::string_view text, std::vector<unsigned char>& out) {
  return convertTo(SYBCHAR, text.data(), static_cast<std::int32_t>(text.size()), type, out);
}

bool valueFromDouble(int type, double number, std::vector<unsigned char>& out) {
  return convertTo(SYBFLT8, &number, sizeof number, type, out);
}

}  // namespace quorix
