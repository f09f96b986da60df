// tarnel2 with two clients at once: each reply goes back on the
// conversation that asked, whichever client initiated last.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <string>

#include "platform/dde_transport.h"

namespace quorix {
namespace {

// Runs a real tarnel2 process per test, with a socket directory of its own so that parallel runs
// do not meet.
class TwoClients : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tarnel2_conversations.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    directory_ = root_ + "/dde";
    std::string error;
    ASSERT_TRUE(checkDdeDirectory(directory_, error)) << error;
    link_ = ::fork();
    ASSERT_GE(link_, 0);
    // The child must not return into gtest. It either becomes tarnel2 or leaves through _exit,
    // which skips the parent's exit handlers and buffered output.
    if (link_ == 0) {
      ::setenv("QUORIX_DDE_DIR", directory_.c_str(), 1);
      std::freopen("/dev/null", "w", stdout);
      ::execl(TARNEL2_PATH, "tarnel2", "--batch", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Ready once its socket is there.
    for (int i = 0; i < 200 && ddeServerSockets(directory_, "SQL_Ombrelux").empty(); ++i)
      ::usleep(100000);
    // The wait above makes up to 200 checks 0.1 s apart, about 20 seconds, before this gives up.
    ASSERT_FALSE(ddeServerSockets(directory_, "SQL_Ombrelux").empty());
  }
  void TearDown() override {
    // link_ is still -1 if SetUp failed before the fork, and kill with -1 would signal every
    // process the user may signal.
    if (link_ > 0) {
      ::kill(link_, SIGTERM);
      int status = 0;
      ::waitpid(link_, &status, 0);
      // tarnel2 has to handle SIGTERM and exit with 0; death by the signal itself fails the test.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::system(("rm -rf '" + root_ + "'").c_str());
  }

  // ASSERT macros need a void function, so a failure is recorded with EXPECT and an empty
  // conversation is returned.
  DdeConversation initiate() {
    std::string error;
    std::optional<DdeConversation> c = initiateDde(directory_, "SQL_Ombrelux", "SQL", 10000, error);
    EXPECT_TRUE(c.has_value()) << error;
    return c ? std::move(*c) : DdeConversation();
  }

  // Sends one request and reads one frame on the same conversation, waiting up to 10 seconds. A
  // frame left over from an earlier exchange would be taken as the answer, which the tests rely on
  // to notice misdirected replies.
  static DdeFrame request(DdeConversation& c, const std::string& item) {
    DdeFrame frame;
    frame.message = DdeMessage::Request;
    frame.item = item;
    EXPECT_TRUE(c.send(frame));
    DdeFrame answer;
    EXPECT_TRUE(c.readable(10000));
    EXPECT_EQ(c.receive(answer), DdeConversation::Receive::Frame);
    return answer;
  }

  std::string root_, directory_;
  pid_t link_ = -1;
};

TEST_F(TwoClients, EachReplyGoesToTheClientThatAsked) {
  // The older client asks first, while the newer one is the last to have initiated; a link that
  // answered its latest client would fail here.
  DdeConversation first = initiate();
  DdeConversation second = initiate();  // the latest client
  const DdeFrame toFirst = request(first, "Connect");
  EXPECT_EQ(toFirst.message, DdeMessage::Data);
  EXPECT_EQ(toFirst.item, "Connect");
  EXPECT_EQ(toFirst.payload, "T");
  EXPECT_EQ(toFirst.flags, kDdeResponse | kDdeRelease);
  // Had the first reply gone to the second client, it would be waiting here.
  const DdeFrame toSecond = request(second, "Test");
  EXPECT_EQ(toSecond.item, "Test");
  EXPECT_EQ(toSecond.payload, "Test");
  const DdeFrame againFirst = request(first, "Dbexit");
  EXPECT_EQ(againFirst.item, "Dbexit");
  EXPECT_EQ(againFirst.payload, "T");
}

TEST_F(TwoClients, OneClientsTerminateLeavesTheOther) {
  DdeConversation first = initiate();
  DdeConversation second = initiate();
  DdeFrame end;
  end.message = DdeMessage::Terminate;
  // The newer client leaves and gets a Terminate back, which shows the link has dealt with it
  // before the first client asks.
  ASSERT_TRUE(second.send(end));
  DdeFrame answer;
  ASSERT_TRUE(second.readable(10000));
  ASSERT_EQ(second.receive(answer), DdeConversation::Receive::Frame);
  EXPECT_EQ(answer.message, DdeMessage::Terminate);
  EXPECT_EQ(request(first, "Test").payload, "Test");
}

}  // namespace
}  // namespace quorix
