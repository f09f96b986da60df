/*
 * Carries DDE frames between processes of one user over SEQPACKET sockets, which appear as files
 * in a directory checked for owner and mode. A server binds a file named after its application and
 * pid, and accept() turns a connection from the same user into a conversation. A client lists
 * those files, connects, offers a topic and keeps the first server found to acknowledge it. An
 * open conversation or listener owns its descriptor, and -1 marks it closed.
 */
#include "platform/dde_transport.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace quorix {

namespace {

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool fillAddress(const std::string& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // A leading NUL would name the abstract namespace; only paths are used.
  if (path.empty() || path[0] != '/' || path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.data(), path.size());
  return true;
}

// "<APP>.<pid>.sock" split into its parts; false for any other name.
bool parseSocketName(const std::string& name, std::string& application, pid_t& pid) {
  const std::string suffix = ".sock";
  if (name.size() <= suffix.size() ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  const std::string stem = name.substr(0, name.size() - suffix.size());
  // For MYAPP.123.sock the stem is MYAPP.123, and the last dot splits it into MYAPP and 123.
  const std::size_t dot = stem.rfind('.');
  if (dot == std::string::npos || dot + 1 == stem.size()) return false;
  long value = 0;
  for (std::size_t i = dot + 1; i < stem.size(); ++i) {
    // The limit is tested before a digit is added, so the value can reach at most 100000000 * 10 +
    // 9, which still fits a 32-bit pid_t.
    if (!std::isdigit(static_cast<unsigned char>(stem[i])) || value > 100000000) return false;
    value = value * 10 + (stem[i] - '0');
  }
  application = stem.substr(0, dot);
  pid = static_cast<pid_t>(value);
  return validDdeApplication(application) && value > 0;
}

// Signal 0 delivers nothing and just tests for the process. EPERM means it exists under another
// user, so ESRCH alone counts as gone.
bool processGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

// With onlyStale the application is ignored and the files of dead processes are returned;
// otherwise those of the application, or every well-formed name when it is empty. A directory that
// does not open gives an empty list.
std::vector<std::string> listSockets(const std::string& directory, std::string_view application,
                                     bool onlyStale) {
  std::vector<std::string> found;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return found;
  const std::string wanted = upper(application);
  while (dirent* entry = ::readdir(dir)) {
    std::string app;
    pid_t pid = 0;
    if (!parseSocketName(entry->d_name, app, pid)) continue;
    if (onlyStale ? processGone(pid) : (wanted.empty() || app == wanted))
      found.push_back(directory + "/" + entry->d_name);
  }
  ::closedir(dir);
  // readdir promises no order, so sorting makes the order of connecting repeatable. It goes by
  // text: A.10.sock comes before A.9.sock.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace

bool checkDdeDirectory(const std::string& path, std::string& error) {
  // An existing path is accepted here, so the checks below must decide whether something made
  // earlier, perhaps by another user, may be used.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    error = "cannot make " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // lstat examines the path itself; stat would follow a symbolic link, and the link test below
  // could never match.
  if (::lstat(path.c_str(), &st) != 0) {
    error = "cannot examine " + path + ": " + std::strerror(errno);
    return false;
  }
  if (S_ISLNK(st.st_mode))
    error = path + " is a symbolic link";
  else if (!S_ISDIR(st.st_mode))
    error = path + " is not a directory";
  else if (st.st_uid != ::geteuid())
    error = path + " belongs to another user";
  else if ((st.st_mode & 077) != 0)
    error = path + " is open to group or others";
  else
    return true;
  return false;
}

// An empty QUORIX_DDE_DIR counts as unset, and XDG_RUNTIME_DIR is passed over unless it is
// absolute. When the chosen directory is refused, the next choice is not tried.
std::string ddeDirectory(std::string& error) {
  std::string path;
  if (const char* given = std::getenv("QUORIX_DDE_DIR"); given != nullptr && *given != '\0') {
    path = given;
  } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
             runtime != nullptr && *runtime == '/') {
    path = std::string(runtime) + "/quorix-dde";
  } else {
    path = "/tmp/quorix-dde-" + std::to_string(::geteuid());
  }
  if (!checkDdeDirectory(path, error)) return {};
  return path;
}

// Refusing dots and slashes keeps the name a single path component and lets parseSocketName split
// at the last dot.
bool validDdeApplication(std::string_view application) {
  if (application.empty() || application.size() > 32) return false;
  for (char c : application)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

std::string ddeSocketName(std::string_view application, pid_t pid) {
  return upper(application) + "." + std::to_string(pid) + ".sock";
}

DdeConversation::DdeConversation(DdeConversation&& other) noexcept : fd_(other.fd_) {
  // The source gives up the descriptor, or both destructors would close it.
  other.fd_ = -1;
}

DdeConversation& DdeConversation::operator=(DdeConversation&& other) noexcept {
  // Without this test, moving an object onto itself would close its own descriptor.
  if (this != &other) {
    close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

DdeConversation::~DdeConversation() { close(); }

void DdeConversation::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool DdeConversation::send(const DdeFrame& frame) {
  std::vector<unsigned char> bytes;
  if (fd_ < 0 || !encodeDdeFrame(frame, bytes)) return false;
  ssize_t sent;
  // A SEQPACKET send passes the frame as one packet. MSG_NOSIGNAL makes a vanished peer an error
  // return instead of a SIGPIPE that could end the process. A failed send leaves the conversation
  // open.
  do sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  while (sent < 0 && errno == EINTR);
  return sent == static_cast<ssize_t>(bytes.size());
}

DdeConversation::Receive DdeConversation::receive(DdeFrame& frame, DdeDecode* why) {
  if (fd_ < 0) return Receive::Closed;
  // One byte more than the largest frame, so that a longer packet shows.
  std::vector<unsigned char> buffer(kDdeMaxFrame + 1);
  ssize_t got;
  // MSG_TRUNC makes recv return the packet's real length even when the buffer cut it short.
  do got = ::recv(fd_, buffer.data(), buffer.size(), MSG_TRUNC);
  while (got < 0 && errno == EINTR);
  if (got <= 0) {
    close();
    return Receive::Closed;
  }
  const std::size_t size = static_cast<std::size_t>(got);
  // The size may therefore exceed the buffer, so it is tested before decoding, which would
  // otherwise read past the end.
  const DdeDecode result =
      size > kDdeMaxFrame ? DdeDecode::PayloadTooLong : decodeDdeFrame(buffer.data(), size, frame);
  if (why != nullptr) *why = result;
  if (result != DdeDecode::Ok) {
    close();
    return Receive::Malformed;
  }
  return Receive::Frame;
}

bool DdeConversation::readable(int timeoutMs) const {
  if (fd_ < 0) return false;
  pollfd p{fd_, POLLIN, 0};
  int ready;
  do ready = ::poll(&p, 1, timeoutMs);
  while (ready < 0 && errno == EINTR);
  // A hang-up or socket error also counts as readable; the receive() that follows then reports it.
  return ready > 0;
}

DdeListener::~DdeListener() { close(); }

// The file is removed only while a descriptor is held, so a second close does not touch the path
// again.
void DdeListener::close() {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  fd_ = -1;
}

void removeStaleDdeSockets(const std::string& directory) {
  for (const std::string& path : listSockets(directory, {}, true)) ::unlink(path.c_str());
}

bool DdeListener::listen(const std::string& directory, std::string_view application,
                         std::string& error) {
  if (!validDdeApplication(application)) {
    error = "invalid application name";
    return false;
  }
  if (!checkDdeDirectory(directory, error)) return false;
  removeStaleDdeSockets(directory);
  const std::string path = directory + "/" + ddeSocketName(application, ::getpid());
  sockaddr_un address;
  if (!fillAddress(path, address)) {
    error = "socket path too long: " + path;
    return false;
  }
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::string("socket: ") + std::strerror(errno);
    return false;
  }
  ::unlink(path.c_str());  // a socket of our own pid is left over from an earlier run
  // The mode is narrowed between bind and listen, because no client can connect until listen has
  // run.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 16) != 0) {
    error = "cannot listen on " + path + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(path.c_str());
    return false;
  }
  close();
  fd_ = fd;
  path_ = path;
  return true;
}

std::optional<DdeConversation> DdeListener::accept(uid_t* refusedUid) {
  if (fd_ < 0) return std::nullopt;
  int fd;
  do fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return std::nullopt;
  ucred credentials{};
  socklen_t length = sizeof credentials;
  // The kernel supplies the peer's credentials, so the check does not depend on anything the peer
  // sends.
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
      credentials.uid != ::geteuid()) {
    if (refusedUid != nullptr) *refusedUid = credentials.uid;
    ::close(fd);
    return std::nullopt;
  }
  return DdeConversation(fd);
}

std::optional<DdeConversation> connectDdeSocket(const std::string& path, std::string& error) {
  sockaddr_un address;
  if (!fillAddress(path, address)) {
    error = "invalid socket path: " + path;
    return std::nullopt;
  }
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::string("socket: ") + std::strerror(errno);
    return std::nullopt;
  }
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    error = "cannot connect to " + path + ": " + std::strerror(errno);
    ::close(fd);
    return std::nullopt;
  }
  return DdeConversation(fd);
}

std::vector<std::string> ddeServerSockets(const std::string& directory,
                                          std::string_view application) {
  return listSockets(directory, application, false);
}

std::optional<DdeConversation> initiateDde(const std::string& directory,
                                           std::string_view application, std::string_view topic,
                                           int timeoutMs, std::string& error) {
  if (!application.empty() && !validDdeApplication(application)) {
    error = "invalid application name";
    return std::nullopt;
  }
  // Dead servers' files go first, so that the listing does not offer sockets nobody answers.
  removeStaleDdeSockets(directory);
  return initiateDdeAt(ddeServerSockets(directory, application), application, topic, timeoutMs,
                       error);
}

std::optional<DdeConversation> initiateDdeAt(const std::vector<std::string>& paths,
                                             std::string_view application, std::string_view topic,
                                             int timeoutMs, std::string& error) {
  DdeFrame initiate;
  initiate.message = DdeMessage::Initiate;
  initiate.item = std::string(topic);
  // The item carries the topic and the payload the application, which is empty when any server
  // will do.
  initiate.payload = upper(application);
  std::vector<DdeConversation> pending;
  bool reached = false;
  for (const std::string& path : paths) {
    std::string ignored;
    auto conversation = connectDdeSocket(path, ignored);
    reached = reached || conversation.has_value();
    // Every server gets the offer before any answer is awaited, so a slow one does not delay
    // asking the rest.
    if (conversation && conversation->send(initiate)) pending.push_back(std::move(*conversation));
  }
  if (pending.empty()) {
    // A server that hangs up at once (another user's peer) can break the send.
    error =
        reached ? "no server answered for that topic" : "no server of that application is running";
    return std::nullopt;
  }
  std::optional<DdeConversation> chosen;
  while (!chosen) {
    // Built anew each round, since conversations that refused or failed have been closed. When
    // none is left the loop ends at once instead of waiting out the timeout.
    std::vector<pollfd> fds;
    for (const DdeConversation& c : pending)
      if (c.open()) fds.push_back(pollfd{c.fd(), POLLIN, 0});
    if (fds.empty()) break;
    int ready;
    do ready = ::poll(fds.data(), fds.size(), timeoutMs);
    while (ready < 0 && errno == EINTR);
    if (ready <= 0) break;
    for (DdeConversation& c : pending) {
      if (chosen || !c.open()) continue;
      pollfd p{c.fd(), POLLIN, 0};
      // receive() blocks, so this poll with no wait skips the servers that have not answered yet.
      if (::poll(&p, 1, 0) <= 0) continue;
      DdeFrame answer;
      // On any other result receive() has already closed the conversation, so it drops out of the
      // next round.
      if (c.receive(answer) != DdeConversation::Receive::Frame) continue;
      if (answer.message == DdeMessage::Ack && (answer.flags & kDdeAck) != 0)
        chosen = std::move(c);
      else
        c.close();  // anything else to an initiate is a refusal
    }
  }
  DdeFrame terminate;
  terminate.message = DdeMessage::Terminate;
  // The chosen conversation was moved out and its slot holds -1, so it gets no Terminate. After a
  // timeout, every server still open gets one.
  for (DdeConversation& c : pending) {
    if (c.open()) c.send(terminate);
  }
  if (!chosen) error = "no server answered for that topic";
  return chosen;
}

}  // namespace quorix
