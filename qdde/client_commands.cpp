/*
 * Runs one qdde command as a DDE client. runClient checks the arguments, converts topic, item and
 * value to Windows-1252, opens one conversation and hands it to a Client, whose destructor ends
 * it. Request and advise have functions of their own because they read Data frames; poke and
 * execute send one frame and wait for its acknowledgement. Failures go through complain, which
 * prints the reason and returns the given status, so a caller can return its result directly.
 */
#include "qdde/client_commands.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "platform/dde_transport.h"
#include "qdde/text_conversion.h"

namespace quorix {

namespace {

enum Status { kPositive = 0, kRefused = 1, kUsage = 2, kNoConversation = 3 };

// Why a negative acknowledgement refused.
std::string refusal(const DdeFrame& ack) {
  // Busy is reported ahead of a code carried in the same flags.
  if (ack.flags & kDdeBusy) return "busy";
  return "code " + std::to_string(ack.flags & kDdeCodeMask);
}

int complain(int status, const std::string& why) {
  std::fprintf(stderr, "qdde: %s\n", why.c_str());
  return status;
}

class Client {
 public:
  Client(DdeConversation conversation, int timeoutMs)
      : c_(std::move(conversation)), timeoutMs_(timeoutMs) {}

  ~Client() {
    // End the conversation politely; the partner's own Terminate is awaited
    // only as long as any other answer.
    DdeFrame end;
    end.message = DdeMessage::Terminate;
    // The order of the tests matters: a conversation that end() has closed is neither written to
    // nor waited on. One frame is read and dropped, whatever its kind.
    if (c_.open() && c_.send(end) && c_.readable(timeoutMs_)) {
      DdeFrame reply;
      c_.receive(reply);
    }
  }

  bool send(const DdeFrame& frame) { return c_.send(frame); }

  // The next frame, or why there is none.
  std::optional<DdeFrame> next(int timeoutMs, std::string& why) {
    // Tested before waiting, so that a closed conversation is reported as such instead of as a
    // timeout. A Terminate comes back as an ordinary frame, which the caller has to look for.
    if (!c_.open()) {
      why = "the server ended the conversation";
      return std::nullopt;
    }
    if (!c_.readable(timeoutMs)) {
      why = "no answer from the server";
      return std::nullopt;
    }
    DdeFrame frame;
    DdeDecode decode = DdeDecode::Ok;
    switch (c_.receive(frame, &decode)) {
      case DdeConversation::Receive::Frame: return frame;
      case DdeConversation::Receive::Closed: why = "the server ended the conversation"; break;
      case DdeConversation::Receive::Malformed:
        why = std::string("malformed frame: ") + ddeDecodeText(decode);
        break;
    }
    return std::nullopt;
  }

  // Waits for the acknowledgement of `what`.
  int awaitAck(const std::string& what) {
    std::string why;
    const std::optional<DdeFrame> answer = next(timeoutMs_, why);
    if (!answer) return complain(kRefused, what + ": " + why);
    if (answer->message == DdeMessage::Terminate) {
      end();
      return complain(kRefused, what + ": the server ended the conversation");
    }
    if (answer->message != DdeMessage::Ack) return complain(kRefused, what + ": unexpected answer");
    // A refusal is also an Ack frame; what tells it apart is the missing kDdeAck bit.
    if ((answer->flags & kDdeAck) == 0)
      return complain(kRefused, what + " refused (" + refusal(*answer) + ")");
    return kPositive;
  }

  // Replies only if the sender asked for it, and echoes the item so that the server can tell which
  // data is meant.
  void acknowledge(const DdeFrame& data) {
    if ((data.flags & kDdeAckRequested) == 0) return;
    DdeFrame reply;
    reply.message = DdeMessage::Ack;
    reply.flags = kDdeAck;
    reply.item = data.item;
    c_.send(reply);
  }

  // The server hung up: nothing more to say to it.
  void end() { c_.close(); }

  int timeoutMs() const { return timeoutMs_; }

 private:
  DdeConversation c_;
  int timeoutMs_;
};

// Writes status only on failure, so the caller's kPositive survives a successful conversion.
bool encode(const std::string& text, std::string& out, const char* what, int& status) {
  if (utf8ToWindows1252(text, out)) return true;
  status = complain(kUsage, std::string(what) + " has characters outside Windows-1252");
  return false;
}

DdeFrame frameOf(DdeMessage message, std::string item, std::string payload = {}) {
  DdeFrame frame;
  frame.message = message;
  frame.item = std::move(item);
  frame.payload = std::move(payload);
  return frame;
}

int request(Client& client, const std::string& item, int format) {
  DdeFrame frame = frameOf(DdeMessage::Request, item);
  // main admits formats up to 0xFFFF, so the cast to 16 bits loses nothing.
  frame.format = static_cast<std::uint16_t>(format);
  if (!client.send(frame)) return complain(kRefused, "cannot send the request");
  std::string why;
  const std::optional<DdeFrame> answer = client.next(client.timeoutMs(), why);
  if (!answer) return complain(kRefused, "request: " + why);
  // A refused request arrives as a negative Ack. A positive Ack brings no value and falls to the
  // next test as unexpected.
  if (answer->message == DdeMessage::Ack && (answer->flags & kDdeAck) == 0)
    return complain(kRefused, "request refused (" + refusal(*answer) + ")");
  if (answer->message != DdeMessage::Data) return complain(kRefused, "request: unexpected answer");
  if (answer->format != kDdeFormatText)
    return complain(kRefused, "request: the answer is not text");
  // Comes after the format test, so an answer that is not text is never acknowledged.
  client.acknowledge(*answer);
  std::printf("%s\n", windows1252ToUtf8(answer->payload).c_str());
  return kPositive;
}

int advise(Client& client, const std::string& item, int seconds, bool warm) {
  DdeFrame request = frameOf(DdeMessage::Advise, item);
  if (warm) request.flags = kDdeDeferUpdate;
  if (!client.send(request)) return complain(kRefused, "cannot send the advise");
  if (const int status = client.awaitAck("advise"); status != kPositive) return status;
  // Each notification is printed as it comes, until SECONDS have passed in
  // all or the server ends the conversation.
  using Clock = std::chrono::steady_clock;
  // The time starts at the positive acknowledgement, on the steady clock, so that a change of the
  // system time neither stretches nor cuts it.
  const Clock::time_point end = Clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    // Worked out anew for each wait: of 10 seconds, a notification after 4 leaves at most 6000 ms
    // for the next. Less than one millisecond rounds down to 0 and ends the loop.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) break;
    std::string why;
    const std::optional<DdeFrame> frame = client.next(static_cast<int>(left.count()), why);
    // A timeout, a closed conversation and a malformed frame all leave the loop here, and the
    // reason is not printed.
    if (!frame) break;
    if (frame->message == DdeMessage::Terminate) {
      client.end();
      return kPositive;
    }
    if (frame->message != DdeMessage::Data) continue;
    client.acknowledge(*frame);
    std::printf("%s: %s\n", windows1252ToUtf8(frame->item).c_str(),
                windows1252ToUtf8(frame->payload).c_str());
    // Lets a reader at the other end of a pipe see the notification at once.
    std::fflush(stdout);
  }
  // The advise itself has succeeded by now, so neither a failed send nor a refused unadvise
  // changes the exit status.
  if (!client.send(frameOf(DdeMessage::Unadvise, item))) return kPositive;
  client.awaitAck("unadvise");
  return kPositive;
}

}  // namespace

int runClient(const std::vector<std::string>& words, const ClientOptions& options) {
  const std::string& command = words.empty() ? std::string() : words[0];
  // The count includes the command word: "poke APP TOPIC ITEM VALUE" is 5. Zero marks an unknown
  // command, and advise may have one word more for its seconds.
  const std::size_t wanted = command == "request" || command == "execute" ? 4
                             : command == "poke"                          ? 5
                             : command == "advise"                        ? 4
                                                                          : 0;
  if (wanted == 0) return complain(kUsage, "unknown command \"" + command + "\" (see qdde --help)");
  if (words.size() < wanted || words.size() > wanted + (command == "advise" ? 1 : 0))
    return complain(kUsage, "wrong number of arguments for " + command + " (see qdde --help)");
  int seconds = 10;
  if (command == "advise" && words.size() == 5) {
    const std::string& given = words[4];
    if (given.empty() || given.size() > 5 ||
        given.find_first_not_of("0123456789") != std::string::npos)
      return complain(kUsage, "advise needs a number of seconds");
    // At most five digits get here, so the value is no more than 99999 and its milliseconds still
    // fit an int.
    seconds = std::stoi(given);
  }
  int status = kPositive;
  // third is the item, or for execute the command text, which is why the item limits below leave
  // execute out.
  std::string application, topic, third, value;
  if (!encode(words[2], topic, "the topic", status) || !encode(words[3], third, "the item", status))
    return status;
  if (command == "poke" && !encode(words[4], value, "the value", status)) return status;
  application = words[1];
  if (!application.empty() && !validDdeApplication(application))
    return complain(kUsage, "invalid application name \"" + application + "\"");
  if (command != "execute" && (third.empty() || third.size() > kDdeMaxItem))
    return complain(kUsage, "the item must have 1 to 255 characters");
  // Lengths are taken after the conversion: 255 times "é" is 510 bytes of UTF-8 but 255 of
  // Windows-1252, and passes.
  if (topic.size() > kDdeMaxItem)
    return complain(kUsage, "the topic is longer than 255 characters");
  if (third.size() > kDdeMaxPayload || value.size() > kDdeMaxPayload)
    return complain(kUsage, "the text is longer than 64 KiB");

  const int timeoutMs = options.timeoutSeconds * 1000;
  std::string error;
  std::optional<DdeConversation> conversation;
  if (!options.socketPath.empty()) {
    conversation = initiateDdeAt({options.socketPath}, application, topic, timeoutMs, error);
  } else {
    // An empty directory leaves conversation unset, and the error filled in here is what gets
    // reported below.
    const std::string directory = ddeDirectory(error);
    if (!directory.empty())
      conversation = initiateDde(directory, application, topic, timeoutMs, error);
  }
  if (!conversation) return complain(kNoConversation, error);
  Client client(std::move(*conversation), timeoutMs);

  if (command == "request") return request(client, third, options.format);
  if (command == "advise") return advise(client, third, seconds, options.warm);
  // A poke names the item and carries the value as payload; an execute has no item and carries its
  // command text as payload.
  DdeFrame frame = command == "poke" ? frameOf(DdeMessage::Poke, third, value)
                                     : frameOf(DdeMessage::Execute, {}, third);
  if (command == "poke") {
    frame.flags = kDdeRelease;
    frame.format = static_cast<std::uint16_t>(options.format);
  }
  if (!client.send(frame)) return complain(kRefused, "cannot send the " + command);
  return client.awaitAck(command);
}

}  // namespace quorix
