// The platform layer's plain services: the message queue, atoms, the
// clock, DOS services, the file chooser's listing and actions, the
// progress bar's arithmetic.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/atoms.h"
#include "platform/dos_services.h"
#include "platform/file_chooser_model.h"
#include "platform/message_queue.h"
#include "platform/progress_dialog.h"
#include "platform/steady_clock.h"

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

// The services are called directly, with no window or dialog shown. Queue tests post messages and
// read them back through peeks with a range of message numbers, either looking or removing. The
// atom table belongs to the process, so that test gives back each reference it adds. The chooser
// tests build a small directory tree for each test and lead the model from edited text through
// select() to a new listing or a result.
TEST(MessageQueue, FiltersKeepOrderAndCapacity) {
  MessageQueue queue;
  ASSERT_TRUE(queue.post({1, kWmLButtonDown, 0, 0}));
  ASSERT_TRUE(queue.post({1, kWmKeyDown, 'A', 0}));
  ASSERT_TRUE(queue.post({2, kMsgCloseRequest, 0, 0}));
  ASSERT_TRUE(queue.post({1, kWmChar, 'b', 0}));
  Message m;
  // The range passes over the button message at the front. With false as the last argument the key
  // stays queued, so the next peek finds the same one.
  ASSERT_TRUE(queue.peek(m, kWmKeyFirst, kWmKeyLast, false));
  EXPECT_EQ(m.message, kWmKeyDown);
  EXPECT_EQ(queue.size(), 4u);  // only looked at
  ASSERT_TRUE(queue.peek(m, kWmKeyFirst, kWmKeyLast, true));
  // Now the first key is gone, and the close request standing between the two keys is skipped, not
  // lost.
  ASSERT_TRUE(queue.peek(m, kWmKeyFirst, kWmKeyLast, true));
  EXPECT_EQ(m.message, kWmChar);
  EXPECT_FALSE(queue.peek(m, kWmKeyFirst, kWmKeyLast, true));
  queue.pushFront({1, kWmChar, 'x', 0});
  // A range of 0 to 0 lets every message through. The button message is still queued, so getting
  // 'x' first shows that pushFront() went ahead of it.
  ASSERT_TRUE(queue.peek(m, 0, 0, true));
  EXPECT_EQ(m.wParam, 'x');
  // Removes the button message of window 1, which leaves the close request of window 2 as the only
  // one.
  queue.discardWindow(1);
  ASSERT_TRUE(queue.peek(m, 0, 0, true));
  EXPECT_EQ(m.message, kMsgCloseRequest);
  EXPECT_TRUE(queue.empty());
}

TEST(MessageQueue, AFullQueueDropsItsOldestMessageThatIsNotAKey) {
  MessageQueue queue;
  ASSERT_TRUE(queue.post({1, kWmKeyDown, 'A', 0}));
  // The key holds the first place, so counting from 1 fills the queue exactly. The index travels
  // in wParam to show later which message was dropped.
  for (size_t i = 1; i < MessageQueue::kCapacity; ++i)
    ASSERT_TRUE(queue.post({1, kMsgSized, i, 0}));
  ASSERT_TRUE(queue.post({1, kWmChar, 'b', 0}));
  EXPECT_EQ(queue.size(), MessageQueue::kCapacity);
  Message m;
  ASSERT_TRUE(queue.peek(m, 0, 0, true));
  EXPECT_EQ(m.message, kWmKeyDown);  // the key survived
  ASSERT_TRUE(queue.peek(m, 0, 0, true));
  EXPECT_EQ(m.wParam, 2u);  // the first sized message gave way
  MessageQueue keys;
  for (size_t i = 0; i < MessageQueue::kCapacity; ++i) ASSERT_TRUE(keys.post({1, kWmChar, 'k', 0}));
  // With nothing but keys queued there is no message that may give way, so the new one is refused.
  EXPECT_FALSE(keys.post({1, kWmChar, 'x', 0}));
}

TEST(MessageQueue, SentMessagesComeOutInOrder) {
  MessageQueue queue;
  queue.queueSent({1, 0x3E0, 5, 6});
  queue.queueSent({1, 0x3E1, 7, 8});
  Message m;
  ASSERT_TRUE(queue.takeSent(m));
  EXPECT_EQ(m.message, 0x3E0u);
  ASSERT_TRUE(queue.takeSent(m));
  EXPECT_EQ(m.message, 0x3E1u);
  EXPECT_FALSE(queue.takeSent(m));
}

TEST(Atoms, CaseInsensitiveAndCounted) {
  Atom zarvon = addAtom("ZARVON");
  EXPECT_GE(zarvon, 0xC000);
  // Adding the name in another case returns the same atom and counts a second reference, which is
  // why two deletions are needed before the name is gone.
  EXPECT_EQ(addAtom("zarvon"), zarvon);
  EXPECT_EQ(findAtom("Zarvon"), zarvon);
  EXPECT_EQ(atomName(zarvon), "ZARVON");
  Atom system = addAtom("System");
  EXPECT_NE(system, zarvon);
  // The result is 0 on success; for an atom that is not in the table it is the atom itself, as the
  // last deletion of zarvon shows.
  EXPECT_EQ(deleteAtom(zarvon), 0);
  EXPECT_EQ(findAtom("ZARVON"), zarvon);  // one reference left
  EXPECT_EQ(deleteAtom(zarvon), 0);
  EXPECT_EQ(findAtom("ZARVON"), 0);
  EXPECT_EQ(atomName(zarvon), "");
  EXPECT_EQ(deleteAtom(zarvon), zarvon);  // unknown now
  EXPECT_EQ(addAtom(""), 0);
  deleteAtom(system);
}

TEST(SteadyClock, AdvancesMonotonically) {
  uint32_t before = tickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  uint32_t after = tickCount();
  // The bound lies below the 20 ms slept to allow for a coarse tick. Unsigned subtraction gives
  // the right difference even if the counter wraps between the two readings.
  EXPECT_GE(after - before, 15u);
  EXPECT_GT(secondsSinceStart(), 0.0);
}

TEST(DosServices, VersionDriveAndDirectory) {
  EXPECT_EQ(dosVersion(), 500);
  EXPECT_EQ(currentDrive(), "C:");
  std::string here = currentDirectory();
  EXPECT_EQ(here, fs::current_path().string());
  // A failed change must leave the current directory as it was, which the next line compares.
  EXPECT_FALSE(changeDirectory("/no/such/directory/at/all"));
  EXPECT_EQ(currentDirectory(), here);
}

TEST(FilePattern, DosMatching) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // "*.*" also takes a name without a dot, and "PROG.*" takes plain "PROG". A question mark stands
  // for one character, so "P?G.FST" is too short for PROG.FST, and a pattern must reach the end of
  // the name, so "*.DBF" refuses X.DBFX.
  const Case cases[] = {
      {"CUSTOMER.DBF", "*.DBF", true},  {"customer.dbf", "*.DBF", true},
      {"CUSTOMER.NDX", "*.DBF", false}, {"README", "*.*", true},
      {"a.b.c", "*.*", true},           {"PROG.FST", "P?OG.FST", true},
      {"PROG.FST", "P?G.FST", false},   {"PROG", "PROG.*", true},
      {"X.DBFX", "*.DBF", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.pattern);
    EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches);
  }
}

class FileChooserModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's tree.
    root = fs::temp_directory_path() / ("quorix-chooser-" + std::to_string(::getpid()));
    // Files left under this name by a run that broke off would otherwise turn up in the listings.
    fs::remove_all(root);
    fs::create_directories(root / "SUB");
    for (const char* name : {"MAIN.FST", "OTHER.FST", "CUST.DBF", "notes.txt"})
      std::ofstream(root / name) << "x";
    std::ofstream(root / "SUB" / "INNER.DBF") << "x";
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(FileChooserModelTest, StartsWithThePatternsFilesAndTheDefaultName) {
  FileChooserModel model(root.string(), "*.FST", "MAIN.FST");
  EXPECT_EQ(model.files(), (std::vector<std::string>{"MAIN.FST", "OTHER.FST"}));
  EXPECT_EQ(model.directories(), (std::vector<std::string>{"[..]", "[SUB]"}));
  EXPECT_EQ(model.editText(), "MAIN.FST");
  EXPECT_TRUE(model.selectEnabled());
  FileChooserModel noDefault(root.string(), "*.FST", "");
  EXPECT_FALSE(noDefault.selectEnabled());
}

TEST_F(FileChooserModelTest, TypingAPatternRelistsAndDisablesSelect) {
  FileChooserModel model(root.string(), "*.FST", "");
  model.editChanged("*.DBF");
  EXPECT_TRUE(model.selectEnabled());
  // A pattern in the edit text is not a choice: select() lists the directory again by it and
  // empties the edit text, which disables the button once more.
  EXPECT_EQ(model.select(), FileChooserModel::Outcome::kOpen);
  EXPECT_EQ(model.pattern(), "*.DBF");
  EXPECT_EQ(model.files(), std::vector<std::string>{"CUST.DBF"});
  EXPECT_EQ(model.editText(), "");
  EXPECT_FALSE(model.selectEnabled());
}

TEST_F(FileChooserModelTest, ChoosingAFileJoinsTheDirectory) {
  FileChooserModel model(root.string(), "*.FST", "");
  model.fileSelected("OTHER.FST");
  EXPECT_EQ(model.editText(), "OTHER.FST");
  EXPECT_TRUE(model.selectEnabled());
  EXPECT_EQ(model.select(), FileChooserModel::Outcome::kChosen);
  EXPECT_EQ(model.result(), (root / "OTHER.FST").string());
}

TEST_F(FileChooserModelTest, EmptyNameIsRefused) {
  FileChooserModel model(root.string(), "*.FST", "");
  model.editChanged("");
  EXPECT_FALSE(model.selectEnabled());
  // select() refuses an empty name by itself and does not rely on the button being disabled.
  EXPECT_EQ(model.select(), FileChooserModel::Outcome::kNoName);
}

TEST_F(FileChooserModelTest, DirectoriesAreEnteredBySelectionAndByDoubleClick) {
  FileChooserModel model(root.string(), "*.DBF", "");
  model.directorySelected("[SUB]");
  // Selecting a directory only fills the edit text; the move waits for select(), which splits the
  // text into directory and pattern. That is how "*.DBF" becomes "*.*".
  EXPECT_EQ(model.editText(), "SUB/*.*");
  EXPECT_EQ(model.select(), FileChooserModel::Outcome::kOpen);
  EXPECT_EQ(model.directory(), (root / "SUB").string());
  EXPECT_EQ(model.pattern(), "*.*");
  EXPECT_EQ(model.files(), std::vector<std::string>{"INNER.DBF"});
  // A double click moves at once, with no select() in between.
  EXPECT_EQ(model.directoryOpened("[..]"), FileChooserModel::Outcome::kOpen);
  EXPECT_EQ(model.directory(), root.string());
  model.editChanged("SUB");  // a directory's name also goes there
  EXPECT_EQ(model.select(), FileChooserModel::Outcome::kOpen);
  EXPECT_EQ(model.directory(), (root / "SUB").string());
}

TEST(ProgressBar, EndAndPercentage) {
  EXPECT_EQ(progressBarEnd(0, 10), 9);
  // The bar spans 369 pixels from 9 to 378, and half of that is 184 in whole numbers.
  EXPECT_EQ(progressBarEnd(5, 10), 9 + 184);
  EXPECT_EQ(progressBarEnd(10, 10), 378);
  EXPECT_EQ(progressBarEnd(20, 10), 378);  // never past the frame's end
  EXPECT_EQ(progressPercent(10, 10), 100);
  EXPECT_EQ(progressPercent(1, 3), 33);
  // A total of 0 gives 0 and must not reach the division.
  EXPECT_EQ(progressPercent(1, 0), 0);
}

}  // namespace
}  // namespace quorix::platform
