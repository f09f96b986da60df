/*
 * Maps SQLite's loosely typed columns and values onto the fixed datatypes and binary forms of the
 * link's database library, and handles the names and files of databases. The backend asks
 * sqliteColumnDatatype once per column when a result starts, then passes that type to
 * sqliteColumnValue for every row, so later rows are converted to the type chosen at the start.
 * For a change of database, parseUseStatement picks out the name, validDatabaseName checks it and
 * databaseFile gives its path.
 */
#include "tarnel2/sqlite_values.h"

#include <sqlite3.h>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "tarnel2/dblib_types.h"
#include "tarnel2/link_text.h"
#include "tarnel2/value_text.h"

namespace quorix {

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The declared type's datatype, or 0 when it says nothing usable.
int declaredDatatype(const char* declared) {
  if (declared == nullptr) return 0;
  const std::string type = lower(declared);
  const auto has = [&](const char* word) { return type.find(word) != std::string::npos; };
  // The words are searched for anywhere in the type, so order matters: "tinyint", "smallint" and
  // "bigint" all contain "int" and must be tested before it.
  if (has("tinyint") || has("bit")) return kSqlInt1;
  if (has("smallint")) return kSqlInt2;
  // A bigint travels as a double, which holds whole numbers exactly up to 2 to the power of 53.
  if (has("bigint")) return kSqlFlt8;
  if (has("int")) return kSqlInt4;
  if (has("money")) return kSqlMoney;
  if (has("date") || has("time")) return kSqlDatetime;
  if (has("real") || has("floa") || has("doub") || has("numeric") || has("decimal"))
    return kSqlFlt8;
  if (has("char") || has("text") || has("clob")) return kSqlChar;
  return 0;
}

template <typename T>
void putBinary(T value, std::vector<unsigned char>& out) {
  out.resize(sizeof value);
  std::memcpy(out.data(), &value, sizeof value);
}

// False means the number does not fit the type, and the caller then gives a null: 300 in a tinyint
// column is not cut to 44.
bool integerAs(int type, sqlite3_int64 number, std::vector<unsigned char>& out) {
  switch (type) {
    case kSqlInt1:
      if (number < 0 || number > 255) return false;
      putBinary(static_cast<std::uint8_t>(number), out);
      return true;
    case kSqlInt2:
      if (number < INT16_MIN || number > INT16_MAX) return false;
      putBinary(static_cast<std::int16_t>(number), out);
      return true;
    case kSqlInt4:
      if (number < INT32_MIN || number > INT32_MAX) return false;
      putBinary(static_cast<std::int32_t>(number), out);
      return true;
    default: return valueFromDouble(type, static_cast<double>(number), out);
  }
}

}  // namespace

int sqliteColumnDatatype(sqlite3_stmt* statement, int index, bool haveRow) {
  // An expression such as count(*) has no declared type, so the first row's value decides.
  if (const int declared = declaredDatatype(sqlite3_column_decltype(statement, index)))
    return declared;
  if (!haveRow) return kSqlChar;
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(statement, index);
      // 3000000000 is beyond 32 bits and makes the column kSqlFlt8; 5 makes it kSqlInt4.
      return number >= INT32_MIN && number <= INT32_MAX ? kSqlInt4 : kSqlFlt8;
    }
    case SQLITE_FLOAT: return kSqlFlt8;
    default: return kSqlChar;
  }
}

ColumnValue sqliteColumnValue(sqlite3_stmt* statement, int index, int type) {
  ColumnValue value;
  // Read before any sqlite3_column_text call, because SQLite's conversion to text can leave the
  // reported storage class undefined.
  const int storage = sqlite3_column_type(statement, index);
  if (storage == SQLITE_NULL) return value;
  bool ok = false;
  if (type == kSqlChar) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    // A blob's bytes are passed on unchanged; other values go from UTF-8 to the link's code page.
    const std::string bytes =
        storage == SQLITE_BLOB
            ? std::string(static_cast<const char*>(sqlite3_column_blob(statement, index)),
                          static_cast<std::size_t>(sqlite3_column_bytes(statement, index)))
            : utf8ToLinkText(text != nullptr ? text : "");
    value.bytes.assign(bytes.begin(), bytes.end());
    ok = true;
  } else if (storage == SQLITE_INTEGER) {
    ok = integerAs(type, sqlite3_column_int64(statement, index), value.bytes);
  } else if (storage == SQLITE_FLOAT && type != kSqlDatetime && type != kSqlMoney) {
    // Money goes through the number's shortest text instead: 19.99 stays
    // 19.99 and is not cut to the 19.9899 its binary form holds.
    const double number = sqlite3_column_double(statement, index);
    // A fraction in an integer column is dropped before the range check: 2.9 becomes 2.
    ok = type == kSqlFlt8 ? valueFromDouble(type, number, value.bytes)
                          : integerAs(type, static_cast<sqlite3_int64>(number), value.bytes);
  } else {
    // Text and blobs in a typed column are parsed here, as are floating values for money and
    // dates.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    ok = text != nullptr && valueFromText(type, text, value.bytes);
  }
  // A value that cannot be converted reaches the client as null, not as an error. An empty text is
  // converted and is not null.
  value.null = !ok;
  if (!ok) value.bytes.clear();
  return value;
}

bool validDatabaseName(std::string_view name) {
  // With no slash allowed below and no leading dot here, a name cannot lead out of the data
  // directory.
  if (name.empty() || name.size() > 128 || name[0] == '.') return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
      return false;
  return true;
}

// "data" and "data/" both give "data/sales.db" for "sales"; an empty directory gives a relative
// path. The name is not checked here.
std::string databaseFile(const std::string& directory, std::string_view name) {
  std::string path = directory;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + std::string(name) + ".db";
}

// True when the whole text is one USE statement: "USE [sales];" gives "sales", while "use sales
// select 1" is left to SQLite. The output may be overwritten even when the result is false.
bool parseUseStatement(std::string_view sql, std::string& database) {
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < sql.size() && std::isspace(static_cast<unsigned char>(sql[i]))) ++i;
  };
  skipBlanks();
  if (sql.size() - i < 4 || lower(sql.substr(i, 3)) != "use" ||
      !std::isspace(static_cast<unsigned char>(sql[i + 3])))
    return false;
  i += 3;
  skipBlanks();
  const char open = i < sql.size() ? sql[i] : '\0';
  const char close = open == '[' ? ']' : open == '"' ? '"' : '\0';
  if (close != '\0') ++i;
  const std::size_t start = i;
  // A blank ends the name even inside brackets or quotes, so "[my db]" fails the closing test
  // below.
  while (i < sql.size() && sql[i] != ']' && sql[i] != '"' && sql[i] != ';' &&
         !std::isspace(static_cast<unsigned char>(sql[i])))
    ++i;
  database = std::string(sql.substr(start, i - start));
  if (close != '\0') {
    if (i >= sql.size() || sql[i] != close) return false;
    ++i;
  }
  skipBlanks();
  if (i < sql.size() && sql[i] == ';') ++i;
  skipBlanks();
  return i == sql.size() && !database.empty();
}

// The backend gives this same text for a refused name and for a file that does not open.
std::string unusableDatabaseText(std::string_view name) {
  return "Database '" + std::string(name) + "' does not exist.";
}

}  // namespace quorix
