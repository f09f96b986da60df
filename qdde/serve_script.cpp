/*
 * Plays a DDE server from a script. parseServeScript turns the text into a ServeScript, and
 * runServe listens under its application name and passes the accepted conversations, one at a
 * time, to a single Server. There converse settles the initiate and then gives the frames that
 * follow to answerFrame, until that returns false or the conversation ends. The Server keeps its
 * own item table across conversations, so a value poked in one can be requested in the next.
 */
#include "qdde/serve_script.h"

#include <poll.h>
#include <unistd.h>
#include <cctype>
#include <cstdio>
#include <sstream>

#include "platform/dde_transport.h"
#include "qdde/text_conversion.h"

namespace quorix {

namespace {

// Names are compared by upper-casing both sides. The cast is needed because toupper is undefined
// for negative values, which bytes above 0x7F become where char is signed.
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The first word of a line and the rest after one blank.
void splitWord(const std::string& line, std::string& word, std::string& rest) {
  // "item Price 10 20" gives "item" and "Price 10 20", and a second split gives "Price" and "10
  // 20". Only one blank is dropped, so further blanks stay in the rest; a line without a blank is
  // all word.
  const std::size_t space = line.find(' ');
  word = line.substr(0, space);
  rest = space == std::string::npos ? std::string() : line.substr(space + 1);
}

void say(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  // A test reading the transcript through a pipe would otherwise see nothing until the buffer
  // fills or the program ends.
  std::fflush(stdout);
}

// An acknowledgement names the item it answers (none for an execute).
DdeFrame ack(std::uint16_t code, const std::string& item = {}) {
  DdeFrame frame;
  frame.message = DdeMessage::Ack;
  // Code 0 makes a positive acknowledgement. Other codes go out as the flags themselves: below, 1
  // stands for a wrong format or an unaccepted command, 2 for an unknown item.
  frame.flags = code == 0 ? kDdeAck : code;
  frame.item = item;
  return frame;
}

class Server {
 public:
  Server(const ServeScript& script) : script_(script), items_(script.items) {}

  // Both sides are UTF-8 here: the script's topics are stored as written, and converse converts
  // the client's before the call.
  bool topicAccepted(const std::string& topic) const {
    if (script_.topics.empty()) return true;
    for (const std::string& t : script_.topics)
      if (upper(t) == upper(topic)) return true;
    return false;
  }

  // One conversation from its initiate to its end.
  void converse(DdeConversation& c) {
    DdeFrame frame;
    DdeDecode why = DdeDecode::Ok;
    // When no frame came, why tells the cases apart: still Ok means the connection ended, anything
    // else is a decoding error.
    if (c.receive(frame, &why) != DdeConversation::Receive::Frame) {
      say(why == DdeDecode::Ok ? "closed" : std::string("malformed: ") + ddeDecodeText(why));
      return;
    }
    const std::string topic = windows1252ToUtf8(frame.item);
    // In an initiate the item field carries the topic and the payload the application. An empty
    // payload matches this server whatever its name.
    if (frame.message != DdeMessage::Initiate ||
        (!frame.payload.empty() && upper(frame.payload) != upper(script_.application)) ||
        !topicAccepted(topic)) {
      say("refused initiate " + topic);
      return;  // no answer: the client sees the connection end
    }
    say("initiate " + topic);
    // poll without descriptors is simply a sleep in milliseconds.
    if (script_.lateInitiateMs > 0) ::poll(nullptr, 0, script_.lateInitiateMs);
    DdeFrame answer = ack(0);
    answer.item = frame.item;
    // Names the application even if the client left it empty, so the client can tell who answered.
    answer.payload = upper(script_.application);
    c.send(answer);
    while (c.open()) {
      const DdeConversation::Receive got = c.receive(frame, &why);
      if (got == DdeConversation::Receive::Closed) {
        say("closed");
        return;
      }
      if (got == DdeConversation::Receive::Malformed) {
        say(std::string("malformed: ") + ddeDecodeText(why));
        return;
      }
      if (!answerFrame(c, frame)) return;
    }
  }

 private:
  // False when the conversation is over.
  bool answerFrame(DdeConversation& c, const DdeFrame& frame) {
    // Upper case is for the lookup only; replies echo the item as the client spelled it.
    const std::string item = upper(frame.item);
    const bool answered =
        frame.message == DdeMessage::Request || frame.message == DdeMessage::Poke ||
        frame.message == DdeMessage::Execute || frame.message == DdeMessage::Advise;
    if (answered && script_.delayMs > 0) ::poll(nullptr, 0, script_.delayMs);
    const std::string shown = windows1252ToUtf8(frame.item);
    switch (frame.message) {
      case DdeMessage::Request: {
        say("request " + shown);
        const auto found = items_.find(item);
        // The format is judged before the item, so an unknown item in a wrong format gets code 1,
        // not 2.
        if (frame.format != kDdeFormatText) return c.send(ack(1, frame.item));
        if (found == items_.end()) return c.send(ack(2, frame.item));
        DdeFrame data;
        data.message = DdeMessage::Data;
        // kDdeResponse marks data that answers a request; the notifications further down go
        // without it.
        data.flags = kDdeResponse | kDdeRelease;
        data.item = frame.item;
        data.payload = found->second;
        return c.send(data);
      }
      case DdeMessage::Poke: {
        say("poke " + shown + " " +
            (script_.showPokeSizes ? "(" + std::to_string(frame.payload.size()) + " bytes)"
                                   : windows1252ToUtf8(frame.payload)));
        if (frame.format != kDdeFormatText) return c.send(ack(1, frame.item));
        const auto found = items_.find(item);
        if (found == items_.end() && !script_.acceptAnyPoke) return c.send(ack(2, frame.item));
        // With "pokes any" this also creates the item, and later requests and advises then find
        // it.
        items_[item] = frame.payload;
        return c.send(ack(0, frame.item));
      }
      case DdeMessage::Execute: {
        const std::string command = windows1252ToUtf8(frame.payload);
        say("execute " + command);
        // Commands must match exactly, case included, unlike topics and items.
        for (const std::string& accepted : script_.commands)
          if (accepted == command) return c.send(ack(0));
        return c.send(ack(1));
      }
      case DdeMessage::Advise: {
        say("advise " + shown);
        if (frame.format != kDdeFormatText) return c.send(ack(1, frame.item));
        if (items_.find(item) == items_.end()) return c.send(ack(2, frame.item));
        // Has to go out before the notifications, because the client takes the first frame after
        // its advise as the acknowledgement.
        if (!c.send(ack(0, frame.item))) return false;
        // Equal keys keep their order of insertion, so the values go out in the order of the
        // script's notify lines, all at once. Without such lines the advise is just acknowledged.
        const auto [from, to] = script_.notifications.equal_range(item);
        for (auto it = from; it != to; ++it) {
          DdeFrame data;
          data.message = DdeMessage::Data;
          data.flags = kDdeRelease;
          data.item = frame.item;
          // A client that asked for deferred updates gets the notice with an empty payload.
          if ((frame.flags & kDdeDeferUpdate) == 0) data.payload = it->second;
          if (!c.send(data)) return false;
        }
        if (script_.hangupAfterAdvise) {
          DdeFrame end;
          end.message = DdeMessage::Terminate;
          c.send(end);
          say("hangup");
          return false;
        }
        return true;
      }
      case DdeMessage::Unadvise: say("unadvise " + shown); return c.send(ack(0, frame.item));
      case DdeMessage::Terminate: {
        say("terminate");
        DdeFrame end;
        end.message = DdeMessage::Terminate;
        // The client's destructor waits for this Terminate after sending its own.
        c.send(end);
        return false;
      }
      case DdeMessage::Ack: say("ack " + shown); return true;
      case DdeMessage::Data:
      case DdeMessage::Initiate: say("unexpected message"); return true;
    }
    return true;
  }

  // Held by reference, so the script must outlive the Server.
  const ServeScript& script_;
  // A copy, because pokes change it while the script is const.
  std::map<std::string, std::string> items_;
};

}  // namespace

// Fills script line by line, so after a failure it still holds what came before the bad line. A
// repeated item replaces the earlier value, while topics, commands and notifications add up.
bool parseServeScript(const std::string& text, ServeScript& script, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::string word, rest, name, value;
    splitWord(line, word, rest);
    const auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(number) + ": " + why;
      return false;
    };
    const auto bytes = [&](const std::string& utf8, std::string& out) {
      return utf8ToWindows1252(utf8, out);
    };
    if (word == "application") {
      if (!validDdeApplication(rest)) return fail("invalid application name");
      script.application = rest;
    } else if (word == "topic") {
      if (rest.empty()) return fail("topic needs a name");
      script.topics.push_back(rest);
    } else if (word == "item" || word == "notify") {
      splitWord(rest, name, value);
      std::string item, encoded;
      // Upper-cased to match the key answerFrame looks up. The value may be empty: "item Price"
      // alone defines an item without text.
      if (name.empty() || !bytes(upper(name), item) || !bytes(value, encoded))
        return fail(word + " needs a name and Windows-1252 text");
      if (word == "item")
        script.items[item] = encoded;
      else
        script.notifications.emplace(item, encoded);
    } else if (word == "command") {
      if (rest.empty()) return fail("command needs a text");
      script.commands.push_back(rest);
    } else if (word == "pokes" && (rest == "any" || rest == "sized")) {
      (rest == "any" ? script.acceptAnyPoke : script.showPokeSizes) = true;
    } else if (word == "hangup" && rest.empty()) {
      script.hangupAfterAdvise = true;
    } else if (word == "delay" || word == "late") {
      if (rest.empty() || rest.size() > 5 ||
          rest.find_first_not_of("0123456789") != std::string::npos)
        return fail(word + " needs milliseconds");
      (word == "delay" ? script.delayMs : script.lateInitiateMs) = std::stoi(rest);
    } else if (word == "conversations") {
      // Four digits at most, so up to 9999. Zero is accepted and makes runServe return 0 without
      // waiting for a client.
      if (rest.empty() || rest.size() > 4 ||
          rest.find_first_not_of("0123456789") != std::string::npos)
        return fail("conversations needs a count");
      script.conversations = std::stoi(rest);
    } else {
      return fail("unknown line \"" + word + "\"");
    }
  }
  // Checked at the end because the lines may come in any order.
  if (script.application.empty()) {
    error = "the script names no application";
    return false;
  }
  return true;
}

int runServe(const ServeScript& script, const std::string& directory, int idleSeconds,
             bool detach) {
  // Detached, the caller goes on only once the child's socket exists.
  int ready[2] = {-1, -1};
  if (detach) {
    // Text still buffered at the fork would be written by both processes.
    std::fflush(stdout);
    if (::pipe(ready) != 0) {
      std::perror("qdde: pipe");
      return 1;
    }
    const pid_t child = ::fork();
    if (child < 0) {
      std::perror("qdde: fork");
      return 1;
    }
    if (child > 0) {
      ::close(ready[1]);
      char byte = 0;
      // One byte means the child is listening. If it exits earlier, read returns 0, but only
      // because the parent has closed its own write end; otherwise this would wait forever.
      const bool listening = ::read(ready[0], &byte, 1) == 1;
      ::close(ready[0]);
      return listening ? 0 : 1;
    }
    ::close(ready[0]);
  }
  DdeListener listener;
  std::string error;
  if (!listener.listen(directory, script.application, error)) {
    std::fprintf(stderr, "qdde: %s\n", error.c_str());
    return 1;
  }
  if (detach) {
    const char byte = 1;
    if (::write(ready[1], &byte, 1) != 1) return 1;
    ::close(ready[1]);
  }
  Server server(script);
  // Counted in the body, so a refused peer does not use up one of the conversations.
  for (int served = 0; served < script.conversations;) {
    pollfd p{listener.fd(), POLLIN, 0};
    // A timeout and a failed poll both end the server here. The idle time starts afresh for each
    // wait.
    if (::poll(&p, 1, idleSeconds * 1000) <= 0) {
      say("idle");
      return 1;
    }
    uid_t refused = 0;
    std::optional<DdeConversation> conversation = listener.accept(&refused);
    if (!conversation) {
      say("refused peer uid " + std::to_string(refused));
      continue;
    }
    server.converse(*conversation);
    ++served;
  }
  return 0;
}

}  // namespace quorix
