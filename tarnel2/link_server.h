// The link's DDE server: application "SQL_Ombrelux", topic "SQL". Pokes set
// the settings, requests perform items; every answer goes back on the
// conversation that asked.
#pragma once
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/dde_transport.h"
#include "tarnel2/dde_spreadsheet.h"
#include "tarnel2/link_session.h"

namespace quorix {

inline constexpr char kLinkApplication[] = "SQL_Ombrelux";
inline constexpr char kLinkTopic[] = "SQL";

class LinkServer {
 public:
  LinkServer(LinkSettings& settings, LinkSession& session, DdeSpreadsheet& spreadsheet)
      : settings_(settings), session_(session), spreadsheet_(spreadsheet) {}

  bool listen(const std::string& directory, std::string& error);
  // The descriptors to watch; call handle() when one is readable.
  std::vector<int> watchedFds() const;
  void handle(int fd);
  int conversations() const { return static_cast<int>(clients_.size()); }

 private:
  struct Client {
    DdeConversation conversation;
    bool initiated = false;
  };
  // False when the conversation is over.
  bool answer(Client& client, const DdeFrame& frame);
  bool answerInitiate(Client& client, const DdeFrame& frame);

  LinkSettings& settings_;
  LinkSession& session_;
  DdeSpreadsheet& spreadsheet_;
  DdeListener listener_;
  std::list<Client> clients_;
};

}  // namespace quorix
