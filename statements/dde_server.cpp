/*
 * Lets other programs read, change and watch the program's variables and fields. startDdeServer
 * opens the listener, acceptDdeConnection gives a new connection its key, and serveDdeConversation
 * reads one frame per call and passes it to handle, which answers by message type. A fixed table
 * holds conversations and advise links as rows, tied by the key to the map of sockets. In the
 * other direction, ddeNotifyRecord turns the engine's record events into data for the links.
 * Commands and pokes are refused as busy while a statement is running.
 */
#include "statements/dde_server.h"

#include <cctype>

#include "db/work_area.h"
#include "statements/command_text.h"
#include "statements/dde_items.h"
#include "statements/dde_state.h"
#include "statements/setting_words.h"
#include "statements/statement_context.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

constexpr const char* kDefaultApplication = "ZARVON";
constexpr int kAdviseEventSetting = 45;

DdeServer& server(Runtime& rt) { return statementContext(rt).dde.server; }

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

DdeFrame answer(DdeMessage message, const std::string& item, std::uint16_t flags) {
  DdeFrame frame;
  frame.message = message;
  frame.flags = flags;
  frame.item = item;
  return frame;
}

// A code of 0 stands for success and is sent as the positive flag; other codes go out unchanged.
void acknowledge(DdeConversation& c, const std::string& item, std::uint16_t code) {
  c.send(answer(DdeMessage::Ack, item, code == 0 ? kDdeAck : code));
}

// Link rows carry the same key as their conversation, so they must be skipped to find the
// conversation's own row.
int conversationEntry(const DdeServer& s, int key) {
  for (int i = 0; i < kDdeEntries; ++i)
    if (s.table[i].conversation == key && !s.table[i].link) return i;
  return -1;
}

// Key 0 marks a free row, so no connection may be given that key. Conversations and links draw on
// the same rows.
int freeEntry(const DdeServer& s) {
  for (int i = 0; i < kDdeEntries; ++i)
    if (s.table[i].conversation == 0) return i;
  return -1;
}

void updateActive(DdeServer& s) {
  s.active = false;
  for (const DdeServerEntry& e : s.table)
    if (e.conversation != 0) s.active = true;
}

// System, Memory or the area of an open alias; false for anything else.
// Topics are kept to what the table can name, so nothing longer is ever
// copied into an entry.
bool topicOf(Runtime& rt, const std::string& topic, int& id) {
  if (topic.empty() || topic.size() > static_cast<size_t>(kDdeTopicMax)) return false;
  const std::string name = upper(topic);
  // The two reserved names are tested first, so a table whose alias is SYSTEM or MEMORY cannot be
  // reached as a topic.
  if (name == "SYSTEM") {
    id = kDdeTopicSystem;
    return true;
  }
  if (name == "MEMORY") {
    id = kDdeTopicMemory;
    return true;
  }
  id = findAreaByAlias(rt.database, name);
  return id >= 0;
}

// The area a table topic names now: the alias may have closed or moved
// since the initiate. -1 when it is gone.
int currentTopicArea(Runtime& rt, const DdeServerEntry& e) {
  if (e.topicId == kDdeTopicSystem || e.topicId == kDdeTopicMemory) return e.topicId;
  return findAreaByAlias(rt.database, e.topic);
}

// Ends a conversation: its entry and every link of it are cleared.
void endConversation(Runtime& rt, int key, bool reply) {
  // Erasing the socket destroys the DdeConversation, so a caller that holds a reference to it must
  // return without using it again. A key with no socket left still has its rows cleared.
  DdeServer& s = server(rt);
  for (DdeServerEntry& e : s.table)
    if (e.conversation == key) e = DdeServerEntry{};
  updateActive(s);
  auto found = s.sockets.find(key);
  if (found == s.sockets.end()) return;
  if (reply && found->second->open()) found->second->send(answer(DdeMessage::Terminate, {}, 0));
  s.sockets.erase(found);
}

void initiate(Runtime& rt, int key, DdeConversation& c, const DdeFrame& f) {
  DdeServer& s = server(rt);
  // A repeated initiate is ignored without an answer, and the first topic stays in force.
  if (conversationEntry(s, key) >= 0) return;  // one conversation per connection
  int id = 0;
  const int slot = freeEntry(s);
  // A refusal is a hang-up: the initiating side takes it as no answer.
  if (f.payload.empty() || upper(f.payload) != s.application || !topicOf(rt, f.item, id) ||
      slot < 0) {
    endConversation(rt, key, false);
    return;
  }
  // The row is filled only after every check has passed, so a refused partner never occupies one.
  // The topic is kept in upper case, as the later alias lookups use it.
  DdeServerEntry& e = s.table[slot];
  e.conversation = key;
  e.topic = upper(f.item);
  e.topicId = id;
  s.active = true;
  DdeFrame ack = answer(DdeMessage::Ack, f.item, kDdeAck);
  ack.payload = s.application;
  c.send(ack);
}

bool isBusy(ServePoint point) { return point == ServePoint::kInsideStatement; }

// An item may carry a command in brackets that runs before the value is read: "total[go.5]" runs
// "GO 5" and then answers with TOTAL. Dots stand for blanks in the command, and without a closing
// bracket the command runs to the end of the item.
void request(Runtime& rt, DdeConversation& c, const DdeServerEntry& e, const DdeFrame& f,
             ServePoint point) {
  if (e.topicId == kDdeTopicSystem) return acknowledge(c, f.item, kDdeRefusedItem);
  std::string item = upper(f.item);
  const size_t open = item.find('[');
  if (open != std::string::npos) {
    const size_t close = item.find(']', open);
    std::string command =
        item.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    for (char& ch : command)
      if (ch == '.') ch = ' ';
    item.resize(open);
    // Only the command is refused inside a statement, since it could move the record or close the
    // table in use there. A plain read goes on.
    if (isBusy(point)) return acknowledge(c, f.item, kDdeBusy);
    if (!runDdeCommand(rt, command)) return acknowledge(c, f.item, kDdeRefusedItem);
  }
  // Looked up after the command, which may have opened or closed the topic's table.
  const int area = currentTopicArea(rt, e);
  VariableRecord* var = area < 0 ? nullptr : findDdeItem(rt, area, ddeItemName(item));
  std::string text;
  if (!var || !ddeItemText(rt, var, text)) return acknowledge(c, f.item, kDdeRefusedItem);
  // The answer carries the item as the partner wrote it, brackets included, so that the partner
  // can match it to its request.
  DdeFrame data = answer(DdeMessage::Data, f.item, kDdeResponse | kDdeRelease);
  data.payload = std::move(text);
  c.send(data);
}

void poke(Runtime& rt, DdeConversation& c, const DdeServerEntry& e, const DdeFrame& f,
          ServePoint point) {
  if (e.topicId == kDdeTopicSystem) return acknowledge(c, f.item, kDdeRefusedNoConversation);
  // A store in the middle of a statement could change the values that statement is working on.
  if (isBusy(point)) return acknowledge(c, f.item, kDdeBusy);
  const int area = currentTopicArea(rt, e);
  VariableRecord* var = area < 0 ? nullptr : findDdeItem(rt, area, ddeItemName(upper(f.item)));
  if (!var) return acknowledge(c, f.item, kDdeRefusedItem);
  acknowledge(c, f.item, storeDdeText(rt, var, f.payload) ? 0 : kDdeRefusedItem);
}

void advise(Runtime& rt, DdeConversation& c, const DdeServerEntry& e, const DdeFrame& f) {
  if (e.topicId == kDdeTopicSystem || e.topicId == kDdeTopicMemory)
    return acknowledge(c, f.item, kDdeRefusedFormat);
  const int area = currentTopicArea(rt, e);
  const std::string name = ddeItemName(upper(f.item));
  if (area < 0 || !findDdeItem(rt, area, name)) return acknowledge(c, f.item, kDdeRefusedItem);
  DdeServer& s = server(rt);
  const int slot = freeEntry(s);
  if (slot < 0) return acknowledge(c, f.item, kDdeRefusedTableFull);
  DdeServerEntry& link = s.table[slot];
  // The copy gives the link the conversation's key and topic, so ending the conversation clears it
  // too. Asking twice for one item takes two rows.
  link = e;
  link.link = true;
  link.item = name;
  link.adviseFlags = f.flags;
  // The event is fixed when the link is made; changing the setting later affects new links only.
  link.adviseEvent = settingWord(statementContext(rt), kAdviseEventSetting);
  acknowledge(c, f.item, 0);
}

void unadvise(Runtime& rt, int key, DdeConversation& c, const DdeServerEntry& e,
              const DdeFrame& f) {
  if (e.topicId == kDdeTopicSystem || e.topicId == kDdeTopicMemory)
    return acknowledge(c, f.item, kDdeRefusedFormat);
  const std::string name = ddeItemName(upper(f.item));
  // One unadvise clears one row, the first that matches both key and item.
  for (DdeServerEntry& link : server(rt).table) {
    if (link.conversation != key || !link.link || link.item != name) continue;
    link = DdeServerEntry{};
    return acknowledge(c, f.item, 0);
  }
  acknowledge(c, f.item, kDdeRefusedNoConversation);
}

void handle(Runtime& rt, int key, DdeConversation& c, const DdeFrame& f, ServePoint point) {
  DdeServer& s = server(rt);
  // Initiate comes before the row lookup because a new connection has no row yet.
  if (f.message == DdeMessage::Initiate) return initiate(rt, key, c, f);
  if (f.message == DdeMessage::Terminate) return endConversation(rt, key, true);
  if (f.message == DdeMessage::Ack || f.message == DdeMessage::Data) return;
  const int slot = conversationEntry(s, key);
  // Execute is exempt because its payload is a command, not a value in some format.
  if (f.message != DdeMessage::Execute && f.format != kDdeFormatText)
    return acknowledge(c, f.item, kDdeRefusedFormat);
  if (slot < 0) return acknowledge(c, f.item, kDdeRefusedNoConversation);
  // A copy, so the handler keeps its topic even if the table's rows change while it works.
  const DdeServerEntry e = s.table[slot];
  switch (f.message) {
    case DdeMessage::Request: return request(rt, c, e, f, point);
    case DdeMessage::Poke: return poke(rt, c, e, f, point);
    case DdeMessage::Advise: return advise(rt, c, e, f);
    case DdeMessage::Unadvise: return unadvise(rt, key, c, e, f);
    case DdeMessage::Execute:
      // Answers to Execute name no item; the client side recognises them by that.
      if (isBusy(point)) return acknowledge(c, {}, kDdeBusy);
      return acknowledge(c, {}, runDdeCommand(rt, f.payload) ? 0 : kDdeRefusedFormat);
    default: return;
  }
}

// The commands that need no table, after which the end of a table is no
// failure.
bool needsNoTable(const std::string& command) {
  size_t at = 0;
  while (at < command.size() && command[at] == ' ') ++at;
  std::string word;
  while (at < command.size() && std::isalpha(static_cast<unsigned char>(command[at])))
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(command[at++])));
  for (const char* name : {"USE", "SELECT", "CLOSE", "CHAIN"}) {
    const std::string full = name;
    // Abbreviations of three or more letters count: "sel 2" gives SEL, which begins SELECT, while
    // "SE" is too short and SEEK matches none of the names.
    if (word.size() >= 3 && full.compare(0, word.size(), word) == 0) return true;
  }
  return false;
}

}  // namespace

// Success takes more than a result of 0: unless the command needs no table, the current area must
// also have one that is not at its end. A SKIP that runs past the last record therefore counts as
// failed.
bool runDdeCommand(Runtime& rt, const std::string& command) {
  int result = -1;
  if (!runGuarded(rt, [&] { result = executeCommandText(rt, command.c_str()); })) return false;
  if (result != 0) return false;
  if (needsNoTable(command)) return true;
  const WorkArea* w = workArea(rt.database, rt.database.currentArea);
  return w && !w->eof;
}

void startDdeServer(Runtime& rt, const std::string& programName) {
  DdeServer& s = server(rt);
  // "/data/Stock.prg" loses its path and everything from the first dot, and is announced as STOCK.
  // A name that is not valid for an application falls back to the default.
  std::string base = programName;
  const size_t slash = base.find_last_of("/\\");
  if (slash != std::string::npos) base.erase(0, slash + 1);
  const size_t dot = base.find('.');
  if (dot != std::string::npos) base.resize(dot);
  s.application = validDdeApplication(base) ? upper(base) : kDefaultApplication;
  std::string error;
  const std::string directory = ddeDirectory(error);
  // An empty application name means there is no server: initiate refuses an empty name, so nothing
  // can match it.
  if (directory.empty() || !s.listener.listen(directory, s.application, error))
    s.application.clear();
}

void acceptDdeConnection(Runtime& rt) {
  DdeServer& s = server(rt);
  std::optional<DdeConversation> c = s.listener.accept();
  if (!c) return;
  // The connection has a key but no table row until its initiate is accepted.
  s.sockets.emplace(s.nextKey++, std::make_unique<DdeConversation>(std::move(*c)));
}

void serveDdeConversation(Runtime& rt, int key, ServePoint point) {
  DdeServer& s = server(rt);
  auto found = s.sockets.find(key);
  if (found == s.sockets.end()) return;
  DdeConversation& c = *found->second;
  DdeFrame frame;
  // Any other result of receive ends the conversation, and no Terminate is sent.
  if (c.receive(frame) != DdeConversation::Receive::Frame) return endConversation(rt, key, false);
  handle(rt, key, c, frame, point);
}

void ddeNotifyRecord(Runtime& rt, int area, int event) {
  DdeServer& s = server(rt);
  // Record events come from the engine whether or not there are partners, so the usual case leaves
  // here early.
  if (!s.active) return;
  WorkArea* w = workArea(rt.database, area);
  if (!w) return;
  const std::string alias = w->alias;
  for (const DdeServerEntry& link : s.table) {
    // Links are matched by alias rather than area number, so they follow a table that is reopened
    // in another area.
    if (!link.link || link.topic != alias || link.adviseEvent != event) continue;
    VariableRecord* field = findDdeItem(rt, area, link.item);
    auto socket = s.sockets.find(link.conversation);
    if (!field || socket == s.sockets.end()) continue;
    // The response flag is left out, which lets the receiver tell a notice from the answer to a
    // request.
    DdeFrame data = answer(DdeMessage::Data, link.item, kDdeRelease);
    // A warm link is told that the value changed, without the value.
    if (!(link.adviseFlags & kDdeDeferUpdate) && !ddeItemText(rt, field, data.payload)) continue;
    socket->second->send(data);
  }
}

void endDdeServer(Runtime& rt) {
  DdeServer& s = server(rt);
  // Each pass erases the socket it looks at, so the loop takes the first one until none is left.
  // Only partners whose initiate was accepted are sent a Terminate.
  while (!s.sockets.empty()) {
    const int key = s.sockets.begin()->first;
    endConversation(rt, key, conversationEntry(s, key) >= 0);
  }
  s.listener.close();
  s.application.clear();
}

}  // namespace quorix
