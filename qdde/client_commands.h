// The client side of qdde: one conversation per command.
#pragma once
#include <string>
#include <vector>

namespace quorix {

struct ClientOptions {
  std::string socketPath;  // connect to this socket alone instead of the directory's servers
  int timeoutSeconds = 10;
  int format = 1;     // the clipboard format of requests and pokes (1: text)
  bool warm = false;  // advise: notices without the value
};

// `words` is the command and its arguments (request APP TOPIC ITEM, ...).
// The exit status: 0 positive acknowledgement, 1 refused, 2 usage, 3 no
// conversation.
int runClient(const std::vector<std::string>& words, const ClientOptions& options);

}  // namespace quorix
