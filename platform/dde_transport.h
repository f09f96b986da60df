// The DDE transport: each server is a SEQPACKET socket in a directory only
// the user can open, one connection is one conversation, and every peer
// must be the same user. POSIX only; the event loop watches the file
// descriptors (fd()) and calls receive() when one is readable.
#pragma once
#include <sys/types.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dde_frame.h"

namespace quorix {

// The directory of the sockets: QUORIX_DDE_DIR when set, else
// $XDG_RUNTIME_DIR/quorix-dde, else /tmp/quorix-dde-<uid>. It is made
// (mode 0700) when missing; an empty result with `error` set when it is a
// symlink, not a directory, owned by another user or open to group or
// others.
std::string ddeDirectory(std::string& error);
// The same checks on a given path (made when missing).
bool checkDdeDirectory(const std::string& path, std::string& error);

// Application names are letters, digits, '_' and '-', 1 to 32 of them,
// compared without case; they name files, so nothing else is let in.
bool validDdeApplication(std::string_view application);
// "<APPLICATION>.<pid>.sock" with the name in upper case.
std::string ddeSocketName(std::string_view application, pid_t pid);

// One conversation: a connected socket.
class DdeConversation {
 public:
  enum class Receive { Frame, Closed, Malformed };

  DdeConversation() = default;
  explicit DdeConversation(int fd) : fd_(fd) {}
  DdeConversation(DdeConversation&& other) noexcept;
  DdeConversation& operator=(DdeConversation&& other) noexcept;
  DdeConversation(const DdeConversation&) = delete;
  DdeConversation& operator=(const DdeConversation&) = delete;
  ~DdeConversation();

  int fd() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  bool send(const DdeFrame& frame);
  // Blocks until a packet arrives. A malformed frame closes the
  // conversation; `why` tells what was wrong.
  Receive receive(DdeFrame& frame, DdeDecode* why = nullptr);
  // Waits at most timeoutMs (-1: for ever) for a packet.
  bool readable(int timeoutMs) const;
  void close();

 private:
  int fd_ = -1;
};

// A server's listening socket.
class DdeListener {
 public:
  DdeListener() = default;
  DdeListener(const DdeListener&) = delete;
  DdeListener& operator=(const DdeListener&) = delete;
  ~DdeListener();

  // Removes the stale sockets of dead processes, then binds
  // <directory>/<APPLICATION>.<pid>.sock with mode 0600.
  bool listen(const std::string& directory, std::string_view application, std::string& error);
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // The next connection. One from another user is closed unanswered and
  // yields no conversation; its uid is stored in `refusedUid`.
  std::optional<DdeConversation> accept(uid_t* refusedUid = nullptr);
  void close();

 private:
  int fd_ = -1;
  std::string path_;
};

// Removes the sockets in the directory whose process is gone.
void removeStaleDdeSockets(const std::string& directory);

// Connects to the socket at `path`.
std::optional<DdeConversation> connectDdeSocket(const std::string& path, std::string& error);

// The initiate: connects to every server of the application (empty: all),
// sends each an Initiate for the topic and keeps the first that
// acknowledges; the others get a Terminate. Waits at most timeoutMs for
// an acknowledgement. `paths` overrides the directory's listing.
std::optional<DdeConversation> initiateDde(const std::string& directory,
                                           std::string_view application, std::string_view topic,
                                           int timeoutMs, std::string& error);
std::optional<DdeConversation> initiateDdeAt(const std::vector<std::string>& paths,
                                             std::string_view application, std::string_view topic,
                                             int timeoutMs, std::string& error);

// The sockets in the directory that serve the application (empty: all).
std::vector<std::string> ddeServerSockets(const std::string& directory,
                                          std::string_view application);

}  // namespace quorix
