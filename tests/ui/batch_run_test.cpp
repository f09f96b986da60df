// Batch mode end to end for the front-end calls that no statement of a
// program reaches yet (the confirm and save boxes, the file chooser's
// modes, the OEM code page, progress), and for the order of console text
// and boxes in one log: the probe program runs the calls, and its stdout,
// stderr and exit status are checked. What a program can show is in
// tests/programs/batch.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RunResult {
  std::string out;
  std::string err;
  // Stays -1 when the probe did not exit normally, for instance when a signal ended it.
  int status = -1;
};

// Wraps an argument for the shell. Inside single quotes only the quote itself is special, so it is
// written as close, escaped quote, reopen: it's becomes 'it'\''s'.
std::string quote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Binary mode keeps the bytes as they were written. A file that cannot be opened reads as empty
// text.
std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

RunResult run(const std::vector<std::string>& args, const std::string& input = "") {
  // The process id keeps test processes running at the same time apart. Within one process the
  // names are reused, which works because each run waits for the probe and removes its files.
  std::string base = testing::TempDir() + "quorix-probe-" + std::to_string(::getpid());
  { std::ofstream(base + ".in", std::ios::binary) << input; }
  // The input file is complete by now: its stream was a temporary that closed at the end of its
  // own statement.
  std::string command = quote(UI_BATCH_PROBE);
  // Quoting passes the *, | and ? in answers and steps to the probe unchanged.
  for (const std::string& arg : args) command += " " + quote(arg);
  command += " <" + base + ".in >" + base + ".out 2>" + base + ".err";
  int raw = std::system(command.c_str());
  RunResult result;
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = slurp(base + ".out");
  result.err = slurp(base + ".err");
  for (const char* ext : {".in", ".out", ".err"}) std::remove((base + ext).c_str());
  return result;
}

// In the first case the error box takes no answer, so "retry" goes to the choice box (2) and "ok"
// to the confirm box (1). The save box finds none left and cancels (2), and the last choice box
// aborts (1). In the chooser, an empty answer brings up an error, and the next answer is taken as
// its reply.
TEST(BatchRun, Cases) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
    std::string err;  // exact stderr
  };
  const Case cases[] = {
      {"boxes take answers in turn; OK-only boxes take none",
       {"--answer", "retry", "--answer", "ok", "--", "error:Disk full",
        "choice:Variable not found|Line 3", "confirm:Sure?", "save:EDIT", "choice:Again|Line 4"},
       "",
       0,
       "",
       "[!!! Error !!!] Disk full\n"
       "[!!! Error !!!] Variable not found\nLine 3\n  answer: Retry\nchoice=2\n"
       "[!!! Please Confirm !!!] Sure?\n  answer: OK\nconfirm=1\n"
       "[EDIT] Save changes in this file?\n  answer: Cancel (no answer left)\nsave=2\n"
       "[!!! Error !!!] Again\nLine 4\n  answer: Abort (no answer left)\nchoice=1\n"},
      {"file chooser: pattern relists, empty asks again, then a path",
       {"--answer", "*.DBF", "--answer", "", "--answer", "/data/CUST.DBF", "--", "choose:2"},
       "",
       0,
       "",
       "[ *  File Chooser  * ] Pick one (*.DBF)\n  pattern: *.DBF\n"
       "[!!! Error !!!] No filename specified.\n  answer: /data/CUST.DBF\nchoose=0 "
       "/data/CUST.DBF\n"},
      {"file chooser: new and cancel",
       {"--answer", "new", "--answer", "cancel", "--", "choose:0", "choose:1", "choose:3"},
       "",
       0,
       "",
       "[ *  File Chooser  * ] Pick one (*.*)\n  answer: New\nchoose=1 \n"
       "[ *  File Chooser  * ] Pick one (*.FST)\n  answer: Cancel\nchoose=-1 \n"
       "[ *  File Chooser  * ] Pick one (*.FRM)\n  answer: Cancel (no answer left)\nchoose=-1 \n"},
      {"OEM code page",
       {"--oem", "--", "write:\\xC9\\xCD\\xBB"},
       "",
       0,
       "\u2554\u2550\u2557\n",
       ""},
      {"message texts convert too",
       {"--", "error:caf\\xE9"},
       "",
       0,
       "",
       "[!!! Error !!!] caf\u00E9\n"},
      {"progress notes its start",
       {"--", "progress:Sorting File X"},
       "",
       0,
       "",
       "[Progress Report] Sorting File X\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The input is empty in every case here, so a read from stdin would meet the end of the file
    // at once.
    RunResult result = run(c.args, c.input);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
  }
}

// Separate files cannot show how the two streams interleave, so both go to one file here. The
// shell applies redirections from left to right, which is why stderr is joined after stdout has
// been pointed at the file.
TEST(BatchRun, ConsoleTextComesBeforeTheBoxInAMergedLog) {
  std::string base = testing::TempDir() + "quorix-merged-" + std::to_string(::getpid());
  std::string command = quote(UI_BATCH_PROBE) +
                        " -- 'write:before' 'error:box' 'write:\\r\\nafter' </dev/null >" + base +
                        " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // "before" has no line end, yet it has to be out when the box prints, and the box does not add a
  // break in front of itself. The empty line comes from the box's own line end followed by the
  // "\r\n" of the next write.
  EXPECT_EQ(slurp(base), "before[!!! Error !!!] box\n\nafter\n");
  std::remove(base.c_str());
}

}  // namespace
