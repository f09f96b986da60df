/*
 * Holds one DDE conversation with the spreadsheet and sends it cell texts. open ends an earlier
 * conversation first, poke sends a text and waits for the answer, and end says Terminate. The
 * ended conversation then moves to closing_, where closingReadable waits for the partner's reply
 * without holding up a new open.
 */
#include "tarnel2/dde_spreadsheet.h"

#include <chrono>

namespace quorix {

namespace {

constexpr char kSpreadsheetApplication[] = "Excel";

}  // namespace

bool DdeSpreadsheet::open(const std::string& topic) {
  end();
  std::string error;
  conversation_ = initiateDde(directory_, kSpreadsheetApplication, topic, timeoutMs_, error);
  return conversation_.has_value();
}

bool DdeSpreadsheet::poke(const std::string& item, const std::string& text) {
  if (!conversation_) return false;
  DdeFrame frame;
  frame.message = DdeMessage::Poke;
  frame.flags = kDdeRelease;
  frame.item = item;
  frame.payload = text;
  if (!conversation_->send(frame)) return false;
  // Only the answer to this poke counts; a partner that stays silent past
  // the deadline has refused it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    // The time left is worked out anew each round, so frames of other kinds cannot stretch the
    // wait. A timeout leaves the conversation open; a failed receive or a Terminate drops it.
    if (left <= 0 || !conversation_->readable(static_cast<int>(left))) return false;
    DdeFrame answer;
    if (conversation_->receive(answer) != DdeConversation::Receive::Frame) {
      conversation_.reset();
      return false;
    }
    if (answer.message == DdeMessage::Terminate) {
      conversation_.reset();
      return false;
    }
    if (answer.message == DdeMessage::Ack) return (answer.flags & kDdeAck) != 0;
  }
}

void DdeSpreadsheet::end() {
  if (!conversation_) return;
  DdeFrame terminate;
  terminate.message = DdeMessage::Terminate;
  if (conversation_->send(terminate)) closing_ = std::move(conversation_);
  // Moving from an optional leaves it engaged, so without this reset isOpen would still report
  // true.
  conversation_.reset();
}

void DdeSpreadsheet::closingReadable() {
  if (!closing_) return;
  DdeFrame frame;
  // The answer to our Terminate, or the partner hanging up: either ends it.
  const DdeConversation::Receive got = closing_->receive(frame);
  if (got != DdeConversation::Receive::Frame || frame.message == DdeMessage::Terminate)
    closing_.reset();
}

}  // namespace quorix
