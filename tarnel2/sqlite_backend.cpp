#include "tarnel2/sqlite_backend.h"

#include <sqlite3.h>
#include <vector>

#include "tarnel2/dblib_library.h"
#include "tarnel2/dblib_types.h"
#include "tarnel2/link_text.h"
#include "tarnel2/sqlite_values.h"

namespace quorix {

namespace {

// The texts the network library gives for the same failures, so that a
// client sees the same on either backend.
constexpr char kCheckServerMessages[] =
    "General SQL Server error: Check messages from the SQL Server";
constexpr char kResultsPending[] =
    "Results are pending: read the rows and results of the last command first.";

struct Result {
  sqlite3_stmt* statement = nullptr;
  std::vector<int> types;
  bool firstRowPending = false;
  bool done = false;   // the statement has no more rows
  bool ended = false;  // and the client has been told so
  bool returnedRows = false;
  std::int32_t rows = 0;
};

class SqliteBackend : public SqlBackend {
 public:
  SqliteBackend(std::string directory, DbMessageSink& sink)
      : directory_(std::move(directory)), sink_(sink) {}
  ~SqliteBackend() override { close(); }

  bool initialise() override { return started_ = dbLibraryStart(sink_); }
  bool initialised() const override { return started_; }
  bool newLogin() override {
    login_ = true;
    return true;
  }
  bool hasLogin() const override { return login_; }
  void setLoginField(int, const std::string&) override {}

  bool open(const std::string&) override {
    close();
    if (!login_) return false;
    // A connection starts in an empty database, as a login without a
    // default database would.
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      reportDb();
      closeDb();
      return false;
    }
    return true;
  }
  bool connected() const override { return db_ != nullptr; }
  void close() override {
    clearResults();
    closeDb();
    buffer_.clear();
    sent_ = false;
  }

  bool use(const std::string& database) override {
    if (db_ == nullptr) return false;
    // Only plain names: a database is never looked for outside the
    // data directory.
    sqlite3* opened = nullptr;
    const std::string path = databaseFile(directory_, database);
    if (!validDatabaseName(database) ||
        sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      sqlite3_close(opened);
      serverError(unusableDatabaseText(database));
      return false;
    }
    clearResults();
    closeDb();
    db_ = opened;
    return true;
  }

  bool addCommand(const std::string& text) override {
    if (db_ == nullptr) return false;
    // A command after a sent batch starts a new one.
    if (sent_) freeBuffer();
    buffer_ += text;
    return true;
  }

  bool execute() override {
    if (db_ == nullptr) return false;
    // As with a server, what the last batch has yet to give must be read
    // first; it stays readable.
    if (pending()) {
      sink_.libraryError(kResultsPending, "");
      sent_ = true;  // the next command starts a new batch all the same
      return false;
    }
    runRemaining();
    clearResults();
    sent_ = true;
    const std::string sql = linkTextToUtf8(buffer_);
    std::string database;
    if (parseUseStatement(sql, database)) {
      if (!use(database)) return false;
      results_.push_back(Result{});
      results_.back().done = true;
      return true;
    }
    const char* rest = sql.c_str();
    while (*rest != '\0') {
      sqlite3_stmt* statement = nullptr;
      const char* tail = nullptr;
      if (sqlite3_prepare_v2(db_, rest, -1, &statement, &tail) != SQLITE_OK) {
        reportDb();
        clearResults();
        return failBatch();
      }
      rest = tail;
      if (statement == nullptr) continue;  // blanks or a comment
      results_.push_back(Result{});
      results_.back().statement = statement;
    }
    return true;
  }

  int results() override {
    if (db_ == nullptr || !sent_) return kDbFail;
    if (unreadRows()) {
      sink_.libraryError(kResultsPending, "");
      return kDbFail;
    }
    if (next_ >= results_.size()) return kDbNoMoreResults;
    current_ = &results_[next_++];
    if (current_->statement == nullptr) return kDbSucceed;
    const int stepped = sqlite3_step(current_->statement);
    if (stepped != SQLITE_ROW && stepped != SQLITE_DONE) {
      reportDb();
      sink_.libraryError(kCheckServerMessages, "");
      current_->done = current_->ended = true;
      return kDbFail;
    }
    current_->firstRowPending = stepped == SQLITE_ROW;
    current_->returnedRows = current_->firstRowPending;
    current_->done = current_->ended = stepped == SQLITE_DONE;
    const int columns = sqlite3_column_count(current_->statement);
    for (int i = 0; i < columns; ++i)
      current_->types.push_back(
          sqliteColumnDatatype(current_->statement, i, current_->firstRowPending));
    if (current_->done && columns == 0) current_->rows = sqlite3_changes(db_);
    return kDbSucceed;
  }

  int nextRow() override {
    row_.clear();
    if (current_ == nullptr || current_->statement == nullptr) return kDbNoMoreRows;
    if (!current_->firstRowPending) {
      const int stepped = current_->done ? SQLITE_DONE : sqlite3_step(current_->statement);
      current_->done = current_->ended = stepped != SQLITE_ROW;
      if (stepped == SQLITE_DONE) return kDbNoMoreRows;
      if (stepped != SQLITE_ROW) {
        reportDb();
        sink_.libraryError(kCheckServerMessages, "");
        return kDbFail;
      }
    }
    current_->firstRowPending = false;
    ++current_->rows;
    for (std::size_t i = 0; i < current_->types.size(); ++i)
      row_.push_back(
          sqliteColumnValue(current_->statement, static_cast<int>(i), current_->types[i]));
    return kDbRegularRow;
  }

  int columnCount() override {
    return current_ == nullptr ? 0 : static_cast<int>(current_->types.size());
  }
  int columnType(int column) override {
    if (current_ == nullptr || column < 1 || column > columnCount()) return -1;
    return current_->types[static_cast<std::size_t>(column - 1)];
  }
  const unsigned char* columnData(int column) override {
    const ColumnValue* value = rowValue(column);
    return value == nullptr || value->null ? nullptr : value->bytes.data();
  }
  std::int32_t columnLength(int column) override {
    const ColumnValue* value = rowValue(column);
    return value == nullptr || value->null ? 0 : static_cast<std::int32_t>(value->bytes.size());
  }
  std::int32_t rowCount() override {
    if (current_ == nullptr || !current_->done) return -1;
    return current_->rows;
  }
  int returnsRows() override {
    return current_ != nullptr && current_->returnedRows ? kDbSucceed : kDbFail;
  }
  void freeBuffer() override {
    buffer_.clear();
    sent_ = false;
  }
  bool setOption(int, const std::string&) override {
    sink_.libraryError("Options are not supported by the embedded database.", "");
    return false;
  }
  void exitLibrary() override {
    close();
    login_ = false;
    started_ = false;
    dbLibraryEnd();
  }
  std::string description() const override { return "embedded database in " + directory_; }

 private:
  bool unreadRows() const {
    return current_ != nullptr && current_->statement != nullptr && !current_->ended;
  }
  // Whether the current result has another row, looking ahead when it is
  // not known yet; a row looked at stays the next one.
  bool rowsRemain() {
    if (!unreadRows()) return false;
    if (current_->firstRowPending) return true;
    if (current_->done) return false;
    current_->firstRowPending = sqlite3_step(current_->statement) == SQLITE_ROW;
    current_->done = !current_->firstRowPending;
    return current_->firstRowPending;
  }
  // Rows still to come: the current result's, or a later result's that has
  // columns. Later statements without columns are not waited for.
  bool pending() {
    if (rowsRemain()) return true;
    for (std::size_t i = next_; i < results_.size(); ++i)
      if (results_[i].statement != nullptr && sqlite3_column_count(results_[i].statement) > 0)
        return true;
    return false;
  }
  // A server has run every statement of a batch whether or not its client
  // looked at them: so do the ones left over before the next batch.
  void runRemaining() {
    for (std::size_t i = next_; i < results_.size(); ++i)
      if (results_[i].statement != nullptr)
        while (sqlite3_step(results_[i].statement) == SQLITE_ROW) {
        }
  }
  const ColumnValue* rowValue(int column) const {
    if (column < 1 || static_cast<std::size_t>(column) > row_.size()) return nullptr;
    return &row_[static_cast<std::size_t>(column - 1)];
  }
  void reportDb() { sink_.serverMessage(db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory"); }
  void serverError(const std::string& text) {
    sink_.serverMessage(text);
    sink_.libraryError(kCheckServerMessages, "");
  }
  bool failBatch() {
    sink_.libraryError(kCheckServerMessages, "");
    return false;
  }
  void clearResults() {
    for (Result& result : results_) sqlite3_finalize(result.statement);
    results_.clear();
    row_.clear();
    current_ = nullptr;
    next_ = 0;
  }
  void closeDb() {
    if (db_ != nullptr) sqlite3_close(db_);
    db_ = nullptr;
  }

  std::string directory_;
  DbMessageSink& sink_;
  bool started_ = false;
  bool login_ = false;
  sqlite3* db_ = nullptr;
  std::string buffer_;
  bool sent_ = false;
  std::vector<Result> results_;
  std::size_t next_ = 0;
  Result* current_ = nullptr;
  std::vector<ColumnValue> row_;
};

}  // namespace

std::unique_ptr<SqlBackend> makeSqliteBackend(const std::string& dataDirectory,
                                              DbMessageSink& sink) {
  return std::make_unique<SqliteBackend>(dataDirectory, sink);
}

}  // namespace quorix
