/*
 * Drives one SQL Server connection at a time through DB-Library, behind the SqlBackend interface.
 * Control runs from initialise to newLogin, the login fields and open, then through addCommand,
 * execute, results and nextRow, after which the column methods read the current row. From
 * addCommand on, the steps pass the connection to the library without testing it, so a successful
 * open must come first.
 */
#include "tarnel2/sqlserver_backend.h"

#include <sybdb.h>
#include <sybfront.h>

#include "tarnel2/dblib_library.h"

namespace quorix {

namespace {

// The link's texts are Windows-1252; the library converts to and from the
// server's character set.
constexpr char kClientCharset[] = "CP1252";

class SqlServerBackend : public SqlBackend {
 public:
  explicit SqlServerBackend(DbMessageSink& sink) : sink_(sink) {}
  // exitLibrary clears started_, so after an explicit exit the destructor does not end the library
  // a second time.
  ~SqlServerBackend() override {
    if (started_) exitLibrary();
  }

  bool initialise() override { return started_ = dbLibraryStart(sink_); }
  bool initialised() const override { return started_; }

  bool newLogin() override {
    // The old record goes first, and its fields with it: the caller has to set them again after
    // each newLogin.
    freeLogin();
    login_ = dblogin();
    if (login_ == nullptr) return false;
    DBSETLAPP(login_, "tarnel2");
    DBSETLCHARSET(login_, kClientCharset);
    return true;
  }
  bool hasLogin() const override { return login_ != nullptr; }
  void setLoginField(int which, const std::string& text) override {
    if (login_ != nullptr) dbsetlname(login_, text.c_str(), which);
  }

  bool open(const std::string& server) override {
    // Closing comes before the login check, so a failed open leaves no connection, not the
    // previous one. The login record stays and can serve another open.
    close();
    if (login_ == nullptr) return false;
    connection_ = dbopen(login_, server.c_str());
    return connection_ != nullptr;
  }
  bool connected() const override { return connection_ != nullptr; }
  void close() override {
    if (connection_ != nullptr) dbclose(connection_);
    connection_ = nullptr;
  }

  bool use(const std::string& database) override {
    return connection_ != nullptr && dbuse(connection_, database.c_str()) == SUCCEED;
  }
  bool addCommand(const std::string& text) override {
    return dbcmd(connection_, text.c_str()) == SUCCEED;
  }
  bool execute() override { return dbsqlexec(connection_) == SUCCEED; }
  int results() override { return dbresults(connection_); }
  int nextRow() override { return dbnextrow(connection_); }
  int columnCount() override { return dbnumcols(connection_); }
  int columnType(int column) override {
    // Columns count from 1. With three columns, 0 and 4 give -1 here and never reach dbcoltype.
    if (column < 1 || column > dbnumcols(connection_)) return -1;
    return dbcoltype(connection_, column);
  }
  const unsigned char* columnData(int column) override {
    if (column < 1 || column > dbnumcols(connection_)) return nullptr;
    return dbdata(connection_, column);
  }
  std::int32_t columnLength(int column) override {
    if (column < 1 || column > dbnumcols(connection_)) return 0;
    return dbdatlen(connection_, column);
  }
  std::int32_t rowCount() override { return dbcount(connection_); }
  int returnsRows() override { return dbrows(connection_); }
  void freeBuffer() override { dbfreebuf(connection_); }
  bool setOption(int option, const std::string& parameter) override {
    return dbsetopt(connection_, option, parameter.c_str(), -1) == SUCCEED;
  }

  void exitLibrary() override {
    // The library's end closes its connections: ours must not be used again.
    connection_ = nullptr;
    // The login record is freed while the library is still running; dbLibraryEnd comes last.
    freeLogin();
    started_ = false;
    dbLibraryEnd();
  }
  std::string description() const override { return "SQL Server"; }

 private:
  void freeLogin() {
    if (login_ != nullptr) dbloginfree(login_);
    login_ = nullptr;
  }

  DbMessageSink& sink_;
  bool started_ = false;
  LOGINREC* login_ = nullptr;
  DBPROCESS* connection_ = nullptr;
};

}  // namespace

std::unique_ptr<SqlBackend> makeSqlServerBackend(DbMessageSink& sink) {
  return std::make_unique<SqlServerBackend>(sink);
}

}  // namespace quorix
