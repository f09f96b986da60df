// The spreadsheet partner of "Getexcel" and "Txtdump", as the link sees it.
#pragma once
#include <string>

namespace quorix {

class Spreadsheet {
 public:
  virtual ~Spreadsheet() = default;
  // Opens a conversation with the spreadsheet program on `topic`, ending
  // any earlier one; false when no spreadsheet answered.
  virtual bool open(const std::string& topic) = 0;
  virtual bool isOpen() const = 0;
  // Pokes `text` into the cell range `item` and waits for the answer; false
  // when the spreadsheet refused, ended the conversation or did not answer
  // in time.
  virtual bool poke(const std::string& item, const std::string& text) = 0;
  // Ends the conversation.
  virtual void end() = 0;
};

}  // namespace quorix
