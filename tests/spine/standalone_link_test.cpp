// quorix --link: the stand-alone executable is the runtime with the
// program's file name over its one program-name field, written whole or
// not at all, and it runs its program from any directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "host/program_name.h"
#include "host/standalone_link.h"
#include "tests/support/run_process.h"

namespace quorix {
namespace {

using test::ProcessResult;

// Checks the link step at two levels. The field tests call patchProgramName() on strings in memory
// and look at where it finds the field, what it changes and when it refuses. The fixture tests
// compile a small program, link it with the real executable, and then compare the bytes, run the
// result or list what is left in the directory. Both rely on the runtime holding the 66-byte field
// exactly once, which has a test of its own.
constexpr size_t kChunk = 16384;

TEST(ProgramNameField, PatchFindsTheFieldWhereverItLies) {
  const std::string field = unlinkedFieldPattern();
  ASSERT_EQ(field.size(), 66u);
  ASSERT_EQ(field.compare(0, 9, ".@@$$$@@."), 0);
  // At the start, across the boundary of two 16384-byte chunks (a copy
  // read chunk by chunk missed it there), and at the very end.
  for (size_t at : {size_t{0}, kChunk - 4, kChunk - 65, 2 * kChunk - 30}) {
    // The size is 32804 bytes, so a field at 2 * kChunk - 30 = 32738 ends on the last byte. At
    // kChunk - 4 the marker itself is split 4 and 5 bytes, and at kChunk - 65 only the field's
    // last byte falls in the second chunk.
    std::string runtime(2 * kChunk + 36, 'x');
    runtime.replace(at, field.size(), field);
    const std::string before = runtime;
    std::string why;
    ASSERT_TRUE(patchProgramName(runtime, "demo.fst", why)) << at << ": " << why;
    ASSERT_EQ(runtime.size(), before.size());
    // The name and its terminator are 9 bytes, just the length of the marker, so the other 57
    // bytes of the field must stay as they were. The explicit length keeps the zero byte in the
    // string.
    std::string expected = before;
    expected.replace(at, 9, std::string("demo.fst\0", 9));
    EXPECT_EQ(runtime, expected) << "at " << at;
  }
}

TEST(ProgramNameField, PatchRefusesNoFieldOrMoreThanOne) {
  const std::string field = unlinkedFieldPattern();
  // The marker alone, or a field cut short, is not the field.
  for (std::string runtime :
       {std::string(1000, 'x'), std::string(".@@$$$@@.") + std::string(57, ' '),
        field + "x" + field}) {
    // The patch works in place, so a refusal must also leave the caller's bytes untouched.
    const std::string before = runtime;
    std::string why;
    EXPECT_FALSE(patchProgramName(runtime, "demo.fst", why)) << runtime.size();
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(runtime, before);
  }
}

TEST(ProgramNameField, TheRuntimeHoldsTheFieldExactlyOnce) {
  // A constant copy of the field (a search pattern, say) ahead of the real
  // one would be patched instead of it.
  const std::string runtime = test::readText(test::binDir() + "/quorix");
  const std::string field = unlinkedFieldPattern();
  const size_t at = runtime.find(field);
  ASSERT_NE(at, std::string::npos);
  // Searching on from at + 1 would find even a second copy that overlaps the first.
  EXPECT_EQ(runtime.find(field, at + 1), std::string::npos);
}

class StandaloneLink : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::makeTempDir();
    // The three lines give a run something to show for each option: plain output, a key that
    // --keys must supply, and an error that --answer must answer.
    test::writeText(dir_ + "/hello.prg", "? \"hello\"\n? \"key \" + CHR(INKEY(0))\nDO nosuch\n");
    ProcessResult c = test::runProcess(
        {test::binDir() + "/quorixc", dir_ + "/hello.prg", "-o", dir_ + "/hello.fst"});
    ASSERT_EQ(c.status, 0) << c.err;
  }
  // gtest calls this even after a fatal failure in the test, so the directory is removed either
  // way.
  void TearDown() override { std::filesystem::remove_all(dir_); }

  ProcessResult link(const std::vector<std::string>& args) {
    std::vector<std::string> argv{test::binDir() + "/quorix", "--link"};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::runProcess(argv);
  }

  std::vector<std::string> leftInDir() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      names.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, and the callers compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string dir_;
};

TEST_F(StandaloneLink, DiffersFromTheRuntimeOnlyInTheField) {
  ProcessResult r = link({dir_ + "/hello.fst", "-o", dir_ + "/hello"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string runtime = test::readText(test::binDir() + "/quorix");
  const std::string linked = test::readText(dir_ + "/hello");
  // Must be fatal: the loop below indexes both strings by the runtime's size.
  ASSERT_EQ(linked.size(), runtime.size());
  // Looked up in the unlinked runtime, since linking overwrites the start of the pattern in the
  // copy.
  const size_t field = runtime.find(unlinkedFieldPattern());
  ASSERT_NE(field, std::string::npos);
  for (size_t i = 0; i < runtime.size(); ++i)
    if (runtime[i] != linked[i]) {
      ASSERT_GE(i, field) << "byte " << i << " changed outside the field";
      ASSERT_LT(i, field + 66) << "byte " << i << " changed outside the field";
    }
  // The field gets the file name without its directory, although the link was given a full path.
  // Ten bytes are nine characters and the terminator.
  EXPECT_EQ(linked.substr(field, 10), std::string("hello.fst\0", 10));
  struct stat st;
  ASSERT_EQ(stat((dir_ + "/hello").c_str(), &st), 0);
  // The execute bit must be set for owner, group and others alike.
  EXPECT_EQ(st.st_mode & 0111, 0111) << "not executable";
  // Nothing but the program, its source and the executable: no temporary.
  EXPECT_EQ(leftInDir(), (std::vector<std::string>{"hello", "hello.fst", "hello.prg"}));
}

TEST_F(StandaloneLink, RunsItsProgramFromAnotherDirectoryWithTheFrontEndOptions) {
  ASSERT_EQ(link({dir_ + "/hello.fst", "-o", dir_ + "/hello"}).status, 0);
  // An empty directory: hello.fst is not there and the field holds no path, so the run succeeds
  // only if the runtime looks beyond the current directory.
  const std::string elsewhere = test::makeTempDir();
  // The program name given is ignored; --batch, --keys and --answer are
  // taken.
  ProcessResult r = test::runProcess({"/bin/sh", "-c",
                                      "cd '" + elsewhere + "' && '" + dir_ +
                                          "/hello' --batch --keys A --answer ignore other.fst"});
  // Removed before the checks, because TearDown only knows dir_.
  std::filesystem::remove_all(elsewhere);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  // The error's text comes from ERR.DAT, found from there too.
  EXPECT_NE(r.err.find("DO name is neither a procedure nor a program file"), std::string::npos)
      << r.err;
  EXPECT_NE(r.out.find("hello"), std::string::npos) << r.out;
  // INKEY(0) took the A from --keys and CHR turned it back into the letter.
  EXPECT_NE(r.out.find("key A"), std::string::npos) << r.out;
}

TEST_F(StandaloneLink, RefusesWhatItCannotLinkAndLeavesNothing) {
  // This file and the next differ only in their first two bytes, and those decide which refusal is
  // given. The explicit length matters for the second one, whose zero bytes would otherwise end
  // the string at once.
  test::writeText(dir_ + "/unlinkable.fst", std::string("\x30\xf8", 2) + "rest");
  test::writeText(dir_ + "/other.fst", std::string("\0\0", 2) + "rest");
  test::writeText(dir_ + "/taken", "keep me");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // The cases cover a refused input, a missing input, an output that exists without --force, and
  // an output directory that does not exist. The last three must name the file or say what is in
  // the way.
  const Case cases[] = {
      {{dir_ + "/unlinkable.fst", "-o", dir_ + "/a"}, "Program file cannot be linked"},
      {{dir_ + "/other.fst", "-o", dir_ + "/a"}, "Program file kind is not linkable"},
      {{dir_ + "/missing.fst", "-o", dir_ + "/a"}, "missing.fst"},
      {{dir_ + "/hello.fst", "-o", dir_ + "/taken"}, "exists"},
      {{dir_ + "/hello.fst", "-o", dir_ + "/no/such/dir/a"}, "no/such/dir/a"},
  };
  for (const Case& c : cases) {
    ProcessResult r = link(c.args);
    EXPECT_NE(r.status, 0) << c.args[0];
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args[0] << ": " << r.err;
  }
  EXPECT_EQ(test::readText(dir_ + "/taken"), "keep me");
  // Neither the output "a" nor a temporary may appear, so a failed link has to clean up after
  // itself.
  EXPECT_EQ(leftInDir(), (std::vector<std::string>{"hello.fst", "hello.prg", "other.fst", "taken",
                                                   "unlinkable.fst"}));
}

TEST_F(StandaloneLink, ForceReplacesAnExistingFileWhole) {
  test::writeText(dir_ + "/hello", "old");
  ProcessResult r = link({dir_ + "/hello.fst", "-o", dir_ + "/hello", "--force"});
  ASSERT_EQ(r.status, 0) << r.err;
  // The old file had 3 bytes. Equal sizes rule out a partial write and new bytes added after the
  // old ones.
  EXPECT_EQ(test::readText(dir_ + "/hello").size(),
            test::readText(test::binDir() + "/quorix").size());
}

TEST_F(StandaloneLink, DefaultOutputIsTheProgramNameInTheCurrentDirectory) {
  // Goes through the shell because the default output depends on the current directory. Without
  // -o, hello.fst gives hello.
  ProcessResult r = test::runProcess(
      {"/bin/sh", "-c", "cd '" + dir_ + "' && '" + test::binDir() + "/quorix' --link hello.fst"});
  ASSERT_EQ(r.status, 0) << r.err;
  struct stat st;
  EXPECT_EQ(stat((dir_ + "/hello").c_str(), &st), 0);
}

}  // namespace
}  // namespace quorix
