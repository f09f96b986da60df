#include "statements/dde_client.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "db/work_area.h"
#include "platform/window_system.h"
#include "statements/dde_items.h"
#include "statements/dde_serving.h"
#include "statements/dde_state.h"
#include "statements/statement_context.h"
#include "ui/message_boxes.h"
#include "vm/call_stack.h"
#include "vm/runtime.h"
#include "vm/variables.h"

namespace quorix {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWindowStepMs = 50;

DdeClient& client(Runtime& rt) { return statementContext(rt).dde.client; }

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool sameItem(const std::string& a, const std::string& b) { return upper(a) == upper(b); }

bool connected(const DdeClient& c) { return c.conversation && c.conversation->open(); }

DdeFrame frameOf(DdeMessage message, const std::string& item, std::uint16_t flags = 0) {
  DdeFrame frame;
  frame.message = message;
  frame.item = item;
  frame.flags = flags;
  return frame;
}

// What ends a wait: the answer to our own message for our own item.
struct Expected {
  DdeMessage sent;
  std::string item;

  bool matches(const DdeFrame& f) const {
    if (sent == DdeMessage::Execute) return f.message == DdeMessage::Ack && f.item.empty();
    // An acknowledgement names the item it answers; one that names none
    // can only answer the message being waited for.
    if (f.message == DdeMessage::Ack) return f.item.empty() || sameItem(f.item, item);
    if (!sameItem(f.item, item)) return false;
    return sent == DdeMessage::Request && f.message == DdeMessage::Data && (f.flags & kDdeResponse);
  }
};

void sendAck(DdeClient& c, const std::string& item, std::uint16_t code) {
  if (connected(c)) c.conversation->send(frameOf(DdeMessage::Ack, item, code ? code : kDdeAck));
}

// Takes a frame that is not the answer being waited for.
void takeOther(Runtime& rt, const DdeFrame& f) {
  DdeClient& c = client(rt);
  if (f.message == DdeMessage::Terminate) {
    // The server has gone; the record stays until the program ends it.
    c.conversation->close();
    return;
  }
  if (f.message != DdeMessage::Data) return;
  // A late answer to a request that gave up waiting is only acknowledged.
  if (f.flags & kDdeResponse) {
    if (f.flags & kDdeAckRequested) sendAck(c, f.item, 0);
    return;
  }
  c.held.push_back(f);
}

// Reads one frame from the client conversation; false when it closed.
bool readClient(DdeClient& c, DdeFrame& f) {
  if (c.conversation->receive(f) == DdeConversation::Receive::Frame) return true;
  c.conversation->close();
  return false;
}

// Waits, on time and blocking, for the answer to `expected`, serving the
// server's partners meanwhile as inside a statement. Other frames for the
// client are kept for the next event wait.
std::optional<DdeFrame> ddeWait(Runtime& rt, const Expected& expected) {
  DdeClient& c = client(rt);
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kDdeWaitMs);
  while (connected(c)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0) break;
    // With windows the wait goes in short steps, so that they repaint and
    // the user's input is queued meanwhile.
    int step = static_cast<int>(left);
    if (platform::windowSystemStarted()) {
      platform::flushDisplay();
      step = std::min(step, kWindowStepMs);
    }
    if (!pollDdeSockets(rt, step, ServePoint::kInsideStatement, true)) continue;
    DdeFrame f;
    if (!readClient(c, f)) break;
    if (expected.matches(f)) return f;
    takeOther(rt, f);
  }
  return std::nullopt;
}

bool positive(const std::optional<DdeFrame>& f) {
  return f && f->message == DdeMessage::Ack && (f->flags & kDdeAck);
}

// Sends and waits for the acknowledgement.
bool exchange(Runtime& rt, DdeFrame frame) {
  DdeClient& c = client(rt);
  if (!connected(c) || !c.conversation->send(frame)) return false;
  return positive(ddeWait(rt, Expected{frame.message, frame.item}));
}

void ddeErrorBox(const std::string& reason) {
  errorText(kErrDdeError);
  errorBox(errorMessage() + "\nFile " + reason);
}

void runProcedure(Runtime& rt, int entry) {
  if (entry) runRoutineNested(rt, entry);
}

// Incoming data between statements.
void storeNotice(Runtime& rt, const DdeFrame& f) {
  DdeClient& c = client(rt);
  if (f.format != kDdeFormatText) return sendAck(c, f.item, kDdeRefusedFormat);
  VariableRecord* var = nullptr;
  runGuarded(rt, [&] { var = findVariableByName(rt, f.item.c_str()); });
  if (!var) return sendAck(c, f.item, kDdeRefusedItem);
  int pending = 0;
  if (!c.watchedItem.empty() && sameItem(f.item, c.watchedItem)) {
    if (!c.procedure) {
      // Each notice of a watched field starts a record of its own; a
      // memory variable has no record to begin.
      if (var->area < kDdeTopicMemory)
        if (WorkArea* w = workArea(rt.database, var->area)) appendBlank(*w);
    } else if (c.runFirst) {
      runProcedure(rt, c.procedure);
      runGuarded(rt, [&] { var = findVariableByName(rt, f.item.c_str()); });
      if (!var) return sendAck(c, f.item, kDdeRefusedItem);
    } else {
      pending = c.procedure;
    }
  }
  const bool stored = storeDdeText(rt, var, f.payload);
  runProcedure(rt, pending);
  sendAck(c, f.item, stored ? 0 : kDdeRefusedItem);
}

}  // namespace

void ddeConnect(Runtime& rt, const std::string& application, const std::string& topic) {
  DdeClient& c = client(rt);
  if (c.record) return;
  c.record = true;
  c.topic = topic;
  c.watchedItem.clear();
  std::string error;
  const std::string directory = ddeDirectory(error);
  if (directory.empty() || (!application.empty() && !validDdeApplication(application))) return;
  removeStaleDdeSockets(directory);
  // Our own server cannot answer while we wait for the answers.
  std::vector<std::string> paths = ddeServerSockets(directory, application);
  const std::string& own = statementContext(rt).dde.server.listener.path();
  std::erase(paths, own);
  std::optional<DdeConversation> chosen =
      initiateDdeAt(paths, application, topic, kDdeWaitMs, error);
  if (chosen) c.conversation = std::make_unique<DdeConversation>(std::move(*chosen));
}

bool ddeContact(Runtime& rt) { return client(rt).conversation != nullptr; }

std::string ddeRequest(Runtime& rt, const std::string& item) {
  DdeClient& c = client(rt);
  if (!connected(c) || !c.conversation->send(frameOf(DdeMessage::Request, item))) return {};
  const std::optional<DdeFrame> f = ddeWait(rt, Expected{DdeMessage::Request, item});
  if (!f || f->message != DdeMessage::Data) return {};
  const bool wantsAck = (f->flags & kDdeAckRequested) != 0;
  if (f->format != kDdeFormatText) {
    if (wantsAck) sendAck(c, f->item, kDdeRefusedItem);
    return {};
  }
  if (wantsAck) sendAck(c, f->item, 0);
  return f->payload.substr(0, kDdeRequestTextMax);
}

bool ddeSendData(Runtime& rt, const std::string& item, const std::string& value) {
  DdeFrame poke = frameOf(DdeMessage::Poke, item, kDdeResponse | kDdeRelease);
  poke.payload = value;
  return exchange(rt, poke);
}

bool ddeAutoData(Runtime& rt, const std::string& item) {
  if (!connected(client(rt))) return false;
  if (exchange(rt, frameOf(DdeMessage::Advise, item))) return true;
  ddeErrorBox("No Contact");
  return false;
}

bool ddeStopData(Runtime& rt, const std::string& item) {
  return exchange(rt, frameOf(DdeMessage::Unadvise, item));
}

void ddeExecute(Runtime& rt, const std::string& command) {
  if (!connected(client(rt))) return errorBox("No Communications established");
  DdeFrame execute = frameOf(DdeMessage::Execute, {});
  execute.payload = command;
  if (!exchange(rt, execute)) errorBox("No Server Response to Execute");
}

void ddeTerminate(Runtime& rt) {
  DdeClient& c = client(rt);
  if (connected(c)) c.conversation->send(frameOf(DdeMessage::Terminate, {}));
  c = DdeClient{};
}

void ddeWatch(Runtime& rt, const std::string& name, int flags) {
  DdeClient& c = client(rt);
  if (!c.record) raiseError(kErrDdeError);
  if (!findVariableByName(rt, name.c_str())) raiseError(kErrVariableNotFound);
  c.watchedItem = upper(name).substr(0, kDdeWatchedItemMax);
  if (!(flags & 1)) c.procedure = 0;
  c.runFirst = (flags & 4) != 0;
}

void ddeUnwatch(Runtime& rt) { client(rt).watchedItem.clear(); }

void ddeSetProcedure(Runtime& rt, int entry) { client(rt).procedure = entry; }

void serveDdeClient(Runtime& rt, ServePoint point) {
  DdeClient& c = client(rt);
  if (!connected(c)) return;
  DdeFrame f;
  if (!readClient(c, f)) return;
  takeOther(rt, f);
  if (point == ServePoint::kEventWait) deliverHeldDdeData(rt);
}

void deliverHeldDdeData(Runtime& rt) {
  DdeClient& c = client(rt);
  while (!c.held.empty()) {
    const DdeFrame f = std::move(c.held.front());
    c.held.pop_front();
    storeNotice(rt, f);
  }
}

}  // namespace quorix
