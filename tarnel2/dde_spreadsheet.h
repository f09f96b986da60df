// The spreadsheet partner over DDE: application "Excel", one conversation
// at a time; every poke waits a bounded time for its answer.
#pragma once
#include <optional>
#include <string>

#include "platform/dde_transport.h"
#include "tarnel2/spreadsheet.h"

namespace quorix {

class DdeSpreadsheet : public Spreadsheet {
 public:
  DdeSpreadsheet(std::string directory, int answerTimeoutMs)
      : directory_(std::move(directory)), timeoutMs_(answerTimeoutMs) {}

  bool open(const std::string& topic) override;
  bool isOpen() const override { return conversation_.has_value(); }
  bool poke(const std::string& item, const std::string& text) override;
  void end() override;

  // An ended conversation stays watched until the spreadsheet answers our
  // Terminate: -1 when there is none.
  int closingFd() const { return closing_ ? closing_->fd() : -1; }
  void closingReadable();

 private:
  std::string directory_;
  int timeoutMs_;
  std::optional<DdeConversation> conversation_;
  std::optional<DdeConversation> closing_;
};

}  // namespace quorix
