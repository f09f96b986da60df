// What the embedded database's rows look like to the link: each column of
// a result gets one of the library's datatypes (from its declared type,
// else from the first row's value), and each value that type's binary
// form. The test responder serves the same values over the network, so
// both backends show the same text.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace quorix {

struct ColumnValue {
  bool null = true;
  std::vector<unsigned char> bytes;  // the library's binary form (text: Windows-1252)
};

// The datatype of a result column; call with the first row stepped to
// (or none, when the result has no rows).
int sqliteColumnDatatype(sqlite3_stmt* statement, int index, bool haveRow);
// The current row's value of a column as `type`; a value that does not
// convert is null.
ColumnValue sqliteColumnValue(sqlite3_stmt* statement, int index, int type);

// Database names are plain file names in the data directory: letters,
// digits, '_', '-' and '.', not starting with '.'.
bool validDatabaseName(std::string_view name);
// "DIR/NAME.db".
std::string databaseFile(const std::string& directory, std::string_view name);
// True when the batch is a single "USE name" (in brackets or quotes, or
// bare); the name goes to `database`.
bool parseUseStatement(std::string_view sql, std::string& database);
// The server's texts for a database that cannot be used.
std::string unusableDatabaseText(std::string_view name);

}  // namespace quorix
