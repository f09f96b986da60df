// The database library's roles as the link uses them, behind one
// interface: the embedded SQLite backend and the SQL Server backend both
// offer them, so every request item works the same on either.
#pragma once
#include <cstdint>
#include <string>

namespace quorix {

// Where a backend leaves the texts of server messages, library errors and
// operating-system errors.
class DbMessageSink {
 public:
  virtual ~DbMessageSink() = default;
  virtual void serverMessage(const std::string& text) = 0;
  // `systemText` empty when there is no operating-system cause.
  virtual void libraryError(const std::string& text, const std::string& systemText) = 0;
};

class SqlBackend {
 public:
  virtual ~SqlBackend() = default;

  // Starts the library's use; again after exitLibrary().
  virtual bool initialise() = 0;
  virtual bool initialised() const = 0;
  // Makes a fresh login record, freeing the previous one.
  virtual bool newLogin() = 0;
  virtual bool hasLogin() const = 0;
  // `which`: kLoginUser or kLoginPassword.
  virtual void setLoginField(int which, const std::string& text) = 0;
  // Opens a connection with the login record; false when none was made.
  virtual bool open(const std::string& server) = 0;
  virtual bool connected() const = 0;
  virtual void close() = 0;
  virtual bool use(const std::string& database) = 0;
  virtual bool addCommand(const std::string& text) = 0;
  virtual bool execute() = 0;
  // kDbSucceed, kDbNoMoreResults or kDbFail.
  virtual int results() = 0;
  // kDbRegularRow, kDbNoMoreRows or kDbFail.
  virtual int nextRow() = 0;
  virtual int columnCount() = 0;
  virtual int columnType(int column) = 0;
  // The column's data in the current row in the library's binary form;
  // null for a null value.
  virtual const unsigned char* columnData(int column) = 0;
  virtual std::int32_t columnLength(int column) = 0;
  virtual std::int32_t rowCount() = 0;
  virtual int returnsRows() = 0;
  virtual void freeBuffer() = 0;
  virtual bool setOption(int option, const std::string& parameter) = 0;
  // Closes every connection and ends the library's use.
  virtual void exitLibrary() = 0;
  // For the window's banner.
  virtual std::string description() const = 0;
};

}  // namespace quorix
