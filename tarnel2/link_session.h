// The request items: each performs one step of a database session on the
// backend and gives the reply text.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tarnel2/link_settings.h"
#include "tarnel2/spreadsheet.h"
#include "tarnel2/sql_backend.h"

namespace quorix {

using BackendFactory = std::function<std::unique_ptr<SqlBackend>(DbMessageSink&)>;

inline constexpr std::size_t kColumnTextLimit = 999;     // a converted value in a row
inline constexpr std::size_t kSpreadsheetChunk = 25500;  // text per poke to the spreadsheet

class LinkSession : public DbMessageSink {
 public:
  LinkSession(LinkSettings& settings, const BackendFactory& makeBackend, Spreadsheet& spreadsheet);
  ~LinkSession() override;

  // Performs the item (names compare without case) and returns the reply;
  // also kept as lastReply().
  std::string perform(std::string_view item);
  const std::string& lastReply() const { return reply_; }
  std::string backendDescription() const { return backend_->description(); }
  // Closes every connection, as at the program's end.
  void shutDown();

  void serverMessage(const std::string& text) override;
  void libraryError(const std::string& text, const std::string& systemText) override;

 private:
  std::string performStep(std::string_view item);
  std::string connect();
  std::string openConnection();
  std::string convertColumn();
  std::string row();
  std::string fastInsert();
  std::string getSpreadsheet();
  std::string dumpToSpreadsheet();
  std::string takeMessage(std::string& buffer);
  // Every column of the fetched row as text, each followed by a tab.
  std::string rowText();
  bool needConnection();

  LinkSettings& settings_;
  std::unique_ptr<SqlBackend> backend_;
  Spreadsheet& spreadsheet_;
  std::string reply_ = "0";
  int startRow_ = 0;
  int startColumn_ = 0;
};

}  // namespace quorix
