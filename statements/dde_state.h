// What the DDE conversations keep: the server's listening socket, its
// conversations and the 20-entry table of conversations and advise links,
// and the one client conversation. It lives in the StatementContext.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/dde_frame.h"
#include "platform/dde_transport.h"

namespace quorix {

constexpr int kDdeEntries = 20;
constexpr int kDdeTopicMax = 28;  // longer topics are never answered
constexpr int kDdeRequestTextMax = 253;
constexpr int kDdeWatchedItemMax = 21;
constexpr int kDdeWaitMs = 10000;
// Topic ids of the entries.
constexpr int kDdeTopicSystem = -1;
constexpr int kDdeTopicMemory = 11;

// Negative acknowledgement codes.
constexpr std::uint16_t kDdeRefusedFormat = 1;  // also: topic refuses, command failed
constexpr std::uint16_t kDdeRefusedItem = 2;    // also: request on System, storing failed
constexpr std::uint16_t kDdeRefusedNoConversation = 4;
constexpr std::uint16_t kDdeRefusedTableFull = 8;

// One entry of the server's table: a conversation (made by an initiate) or
// an advise link (made by an advise). `conversation` 0 marks a free entry.
struct DdeServerEntry {
  int conversation = 0;  // the socket's key in DdeServer::sockets
  bool link = false;
  int adviseEvent = 0;  // links: the advise-event setting when made
  std::string topic;    // upper case
  std::string item;     // links: the field name, upper case
  int topicId = 0;      // System, Memory or the area when the conversation began
  std::uint16_t adviseFlags = 0;
};

struct DdeServer {
  DdeListener listener;
  std::string application;  // upper case; empty: not serving
  // Connected sockets by key; a key with no conversation entry has not
  // initiated yet.
  std::map<int, std::unique_ptr<DdeConversation>> sockets;
  int nextKey = 1;
  std::array<DdeServerEntry, kDdeEntries> table{};
  bool active = false;  // the table exists (ISDDE())
};

struct DdeClient {
  bool record = false;                            // a DDECONNECT made the record
  std::unique_ptr<DdeConversation> conversation;  // the server, when one answered
  std::string topic;
  std::string watchedItem;
  int procedure = 0;  // entry point of the data procedure, 0 none
  bool runFirst = false;
  // Notices that came while a statement ran: stored at the next event wait.
  std::deque<DdeFrame> held;
};

struct DdeState {
  DdeServer server;
  DdeClient client;
};

}  // namespace quorix
