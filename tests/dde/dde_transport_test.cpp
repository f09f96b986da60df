// The socket directory's checks, the sockets' names and modes, stale
// sockets, malformed packets on a live conversation and the initiate that
// keeps the first server to acknowledge.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "platform/dde_transport.h"

namespace quorix {
namespace {

// Runs the transport against real directories, sockets and processes below a temporary directory
// that each test gets for itself. The directory tests prepare a path and ask whether it is
// accepted; the listener test then binds in such a directory and looks at the files left there.
// The conversation tests work on connected socket pairs, or on hand-made servers answered from a
// second thread while initiateDde runs in the first. A socket's file name carries the application
// and a process id, which the tests use to pose as other processes.
class DdeTransport : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/dde_transport_test.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
  }
  // The removal is recursive because tests leave sockets, links and nested directories behind.
  void TearDown() override { std::system(("rm -rf '" + root_ + "'").c_str()); }
  std::string root_;
};

TEST_F(DdeTransport, DirectoryChecks) {
  struct Case {
    const char* name;
    // Receives a path where nothing exists yet and puts there whatever the case is about.
    std::function<void(const std::string&)> prepare;
    bool accepted;
  };
  // The permission cases call chmod after mkdir because the umask filters the mode given to mkdir,
  // while chmod sets exactly 0750 or 0701. One extra bit for group or others is enough for a
  // refusal.
  const std::vector<Case> cases = {
      {"missing: made", [](const std::string&) {}, true},
      {"own, 0700", [](const std::string& p) { ::mkdir(p.c_str(), 0700); }, true},
      {"group bits",
       [](const std::string& p) { ::mkdir(p.c_str(), 0700), ::chmod(p.c_str(), 0750); }, false},
      {"other bits",
       [](const std::string& p) { ::mkdir(p.c_str(), 0700), ::chmod(p.c_str(), 0701); }, false},
      {"symlink to own 0700 directory",
       [this](const std::string& p) {
         ::mkdir((root_ + "/real").c_str(), 0700);
         // The link's target would be accepted under its own name, so the refusal can come only
         // from the path being a link.
         ASSERT_EQ(::symlink((root_ + "/real").c_str(), p.c_str()), 0);
       },
       false},
      {"a plain file",
       [](const std::string& p) { ::close(::open(p.c_str(), O_CREAT | O_WRONLY, 0600)); }, false},
      {"another owner",
       [](const std::string& p) {
         ::mkdir(p.c_str(), 0700);
         // Giving a directory away needs root. A failed assertion here leaves just the lambda, and
         // the case still runs on.
         ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0) << "the tests run as root";
       },
       false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A new name for each case (d0, d1, ...) keeps one case's leavings from deciding the next.
    const std::string path = root_ + "/d" + std::to_string(n++);
    c.prepare(path);
    std::string error;
    EXPECT_EQ(checkDdeDirectory(path, error), c.accepted) << c.name << ": " << error;
    if (c.accepted) {
      // For the missing directory this also proves that the check created it, and with mode 0700.
      struct stat st {};
      ASSERT_EQ(::lstat(path.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u) << c.name;
    } else {
      EXPECT_FALSE(error.empty()) << c.name;
    }
  }
}

// QUORIX_DDE_DIR is used exactly as given, while XDG_RUNTIME_DIR gets "/quorix-dde" appended. The
// first variable is removed before the second is tried, so it cannot supply the answer there.
TEST_F(DdeTransport, DirectoryFromTheEnvironment) {
  const std::string given = root_ + "/given";
  ::setenv("QUORIX_DDE_DIR", given.c_str(), 1);
  std::string error;
  EXPECT_EQ(ddeDirectory(error), given) << error;
  ::unsetenv("QUORIX_DDE_DIR");
  const std::string runtime = root_ + "/run";
  ::mkdir(runtime.c_str(), 0700);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  EXPECT_EQ(ddeDirectory(error), runtime + "/quorix-dde") << error;
  ::unsetenv("XDG_RUNTIME_DIR");
}

TEST_F(DdeTransport, ApplicationNames) {
  // Letters, digits, underscore and hyphen pass; an empty name, a dot, a slash or a blank does
  // not. The length limit is inclusive: 32 characters pass and 33 fail.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"ZARVON", true},
      {"my_app-2", true},
      {"", false},
      {"../x", false},
      {"a b", false},
      {"a.b", false},
      {std::string(33, 'A'), false},
      {std::string(32, 'A'), true},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(validDdeApplication(name), valid) << name;
  // The application part is put in upper case, so "zarvon" and "ZARVON" lead to the same file.
  EXPECT_EQ(ddeSocketName("zarvon", 42), "ZARVON.42.sock");
}

TEST_F(DdeTransport, ListenerSocketAndStaleOnes) {
  const std::string dir = root_ + "/dde";
  std::string error;
  ASSERT_TRUE(checkDdeDirectory(dir, error));
  // A socket file left by a process that is gone: a child that exited.
  const pid_t dead = ::fork();
  // _exit skips the exit handlers and buffered output the child inherited from the test process.
  if (dead == 0) ::_exit(0);
  ::waitpid(dead, nullptr, 0);
  // The child has been waited for by now. Until then it would remain as a zombie, whose process id
  // still exists.
  const std::string stale = dir + "/" + ddeSocketName("OLD", dead);
  // The parent process is certainly another process and still running. Both files are ordinary
  // ones, so removal does not depend on finding a real socket.
  const std::string alive = dir + "/" + ddeSocketName("OTHER", ::getppid());
  ::close(::open(stale.c_str(), O_CREAT | O_WRONLY, 0600));
  ::close(::open(alive.c_str(), O_CREAT | O_WRONLY, 0600));

  DdeListener listener;
  // listen does two jobs here: it clears the file of the dead process and binds its own socket.
  ASSERT_TRUE(listener.listen(dir, "zarvon", error)) << error;
  EXPECT_EQ(listener.path(), dir + "/" + ddeSocketName("ZARVON", ::getpid()));
  struct stat st {};
  ASSERT_EQ(::lstat(listener.path().c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_NE(::access(stale.c_str(), F_OK), 0) << "the dead process's socket stays";
  EXPECT_EQ(::access(alive.c_str(), F_OK), 0) << "a live process's socket went";
  EXPECT_EQ(ddeServerSockets(dir, "Zarvon"), std::vector<std::string>{listener.path()});
  // An empty application name matches every application: the listener's own socket and the OTHER
  // file make 2, the stale one being gone already.
  EXPECT_EQ(ddeServerSockets(dir, "").size(), 2u);
  listener.close();
  // The path is built again from its parts so that the check does not depend on what path()
  // returns after close.
  EXPECT_NE(::access((dir + "/" + ddeSocketName("ZARVON", ::getpid())).c_str(), F_OK), 0);

  EXPECT_FALSE(listener.listen(dir, "../escape", error));
  ::chmod(root_.c_str(), 0755);
  // mkdtemp made this directory with mode 0700 and the test's own user owns it, so the 0755 set
  // above is what makes listen refuse it.
  EXPECT_FALSE(listener.listen(root_, "ZARVON", error)) << "a directory open to others is used";
}

TEST_F(DdeTransport, MalformedPacketEndsTheConversation) {
  struct Case {
    const char* name;
    std::vector<unsigned char> packet;
  };
  std::vector<unsigned char> huge(kDdeMaxFrame + 10, 0);
  // The second packet is 14 bytes long but its first four bytes announce 99. The third exceeds
  // kDdeMaxFrame by 10 bytes.
  const std::vector<Case> cases = {
      {"short", {1, 2, 3}},
      {"bad length", {99, 0, 0, 0, 2, 0, 0x80, 1, 0, 0, 0, 0, 0, 0}},
      {"larger than any frame", huge},
  };
  for (const Case& c : cases) {
    int pair[2];
    // SOCK_SEQPACKET keeps message boundaries, so one send arrives as one packet and a short one
    // cannot be completed by later bytes.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair), 0);
    DdeConversation reader(pair[0]);
    ASSERT_EQ(::send(pair[1], c.packet.data(), c.packet.size(), 0),
              static_cast<ssize_t>(c.packet.size()))
        << c.name;
    DdeFrame frame;
    EXPECT_EQ(reader.receive(frame), DdeConversation::Receive::Malformed) << c.name;
    // A malformed packet closes the conversation instead of being skipped.
    EXPECT_FALSE(reader.open()) << c.name;
    ::close(pair[1]);
  }
  // A frame of the largest size passes whole.
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair), 0);
  DdeConversation a(pair[0]), b(pair[1]);
  DdeFrame big;
  big.message = DdeMessage::Poke;
  big.item = std::string(kDdeMaxItem, 'I');
  big.payload = std::string(kDdeMaxPayload, '\xE9');
  ASSERT_TRUE(a.send(big));
  DdeFrame got;
  ASSERT_EQ(b.receive(got), DdeConversation::Receive::Frame);
  EXPECT_EQ(got.payload, big.payload);
  a.close();
  // An orderly hang-up is reported as Closed, which callers can tell from Malformed.
  EXPECT_EQ(b.receive(got), DdeConversation::Receive::Closed);
}

// Two servers of one application: the first refuses the topic by hanging
// up, the second acknowledges; a third of another application is not
// asked at all.
TEST_F(DdeTransport, InitiateKeepsTheServerThatAcknowledges) {
  const std::string dir = root_ + "/dde";
  std::string error;
  ASSERT_TRUE(checkDdeDirectory(dir, error));
  // Sockets named as if by other processes of this test: the name only
  // has to belong to a live process.
  struct Server {
    int fd;
    std::string path;
  };
  // Binds and listens without accepting. The kernel completes connections into the backlog, so
  // initiateDde can connect before the thread reaches accept. The address is zeroed and one byte
  // is kept back from the copy, so the path stays terminated.
  const auto serverAt = [&](const std::string& name) {
    Server s{::socket(AF_UNIX, SOCK_SEQPACKET, 0), dir + "/" + name};
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, s.path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(s.fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::listen(s.fd, 4), 0);
    return s;
  };
  // Process 1 always exists, so this name passes as live and differs from the one made with
  // getpid().
  Server refusing = serverAt(ddeSocketName("ZARVON", 1));
  Server answering = serverAt(ddeSocketName("ZARVON", ::getpid()));
  Server other = serverAt(ddeSocketName("ELSE", ::getpid()));
  // Written by the thread and read only after join, so no lock is needed.
  std::string seenTopic, seenApplication, afterAck;
  std::thread servers([&] {
    // Blocks until initiateDde connects to this server. The answering one is served only after
    // this hang-up, so the call has to survive a refusal to succeed.
    DdeConversation refused(::accept(refusing.fd, nullptr, nullptr));
    DdeFrame frame;
    refused.receive(frame);
    refused.close();
    DdeConversation answered(::accept(answering.fd, nullptr, nullptr));
    if (answered.receive(frame) == DdeConversation::Receive::Frame) {
      // An initiate frame carries the topic in item and the application in payload.
      seenTopic = frame.item;
      seenApplication = frame.payload;
    }
    DdeFrame ack;
    ack.message = DdeMessage::Ack;
    ack.flags = kDdeAck;
    answered.send(ack);
    // The request arrives on the acknowledged connection, which proves that initiateDde returned
    // that one.
    if (answered.receive(frame) == DdeConversation::Receive::Frame) afterAck = frame.item;
  });
  std::optional<DdeConversation> chosen = initiateDde(dir, "zarvon", "Memory", 10000, error);
  ASSERT_TRUE(chosen.has_value()) << error;
  DdeFrame request;
  request.message = DdeMessage::Request;
  request.item = "NAME";
  EXPECT_TRUE(chosen->send(request));
  servers.join();
  EXPECT_EQ(seenTopic, "Memory");
  EXPECT_EQ(seenApplication, "ZARVON");
  EXPECT_EQ(afterAck, "NAME");
  pollfd waiting{other.fd, POLLIN, 0};
  // A listening socket polls readable once a connection is waiting. Zero with no wait means that
  // nobody connected.
  EXPECT_EQ(::poll(&waiting, 1, 0), 0) << "a server of another application was asked";
  for (const Server& s : {refusing, answering, other}) ::close(s.fd);

  // Nobody acknowledges: no conversation, and the reason.
  std::optional<DdeConversation> none = initiateDde(dir, "NOBODY", "Memory", 10000, error);
  EXPECT_FALSE(none.has_value());
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace quorix
