/*
 * Gives the engine tests their scratch files, field access by name, a small evaluator and child
 * processes. SetUp prepares the file table, the evaluator hook and a fresh directory; create and
 * open then put a table into a slot of the test's database, and the put functions fill its current
 * record through store. TearDown undoes this in reverse: tables, files, directory.
 */
#include "db_test_support.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/value_type.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/memo_text.h"

namespace quorix::dbtest {

std::string makeScratchDir() {
  // mkdtemp fills in the X's in place, so this has to be a writable array; the return copies it
  // into a string before it goes out of scope.
  char templ[] = "/tmp/quorix-db-XXXXXX";
  const char* dir = mkdtemp(templ);
  EXPECT_NE(dir, nullptr);
  chmod(templ, 0777);  // the unprivileged child writes here too
  return templ;
}

void removeTree(const std::string& dir) {
  // With an error code remove_all does not throw, so a failed cleanup never fails a test.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// A file that cannot be opened reads as an empty string; use sizeOf to tell a missing file (-1)
// from an empty one (0).
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

long long sizeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

VariableRecord& field(WorkArea& w, const char* name) {
  for (auto& f : w.fields)
    if (std::string(f.name) == name) return f;
  // The failure is recorded but the test runs on, so some valid reference is needed; this relies
  // on the table having at least one field.
  ADD_FAILURE() << "no field " << name;
  return w.fields.front();
}

std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  size_t b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

namespace {
void store(WorkArea& w, const char* name, const BlockValue& v) {
  EXPECT_EQ(storeFieldValue(w, field(w, name), v), 0) << "store " << name;
}
}  // namespace

void put(WorkArea& w, const char* name, double number) {
  BlockValue v;
  v.type = kTypeNumeric;
  v.number = number;
  store(w, name, v);
}

void put(WorkArea& w, const char* name, const std::string& text) {
  BlockValue v;
  v.type = kTypeCharacter;
  v.text = text;
  store(w, name, v);
}

void putLogical(WorkArea& w, const char* name, bool value) {
  BlockValue v;
  v.type = kTypeLogical;
  v.logical = value;
  store(w, name, v);
}

void putDate(WorkArea& w, const char* name, int32_t dayNumber) {
  BlockValue v;
  v.type = kTypeDate;
  v.date = dayNumber;
  store(w, name, v);
}

std::string memoText(WorkArea& w, const char* name) {
  std::string text;
  EXPECT_EQ(memoValue(w, field(w, name), text), 0);
  return text;
}

// For example, testBlock(kOpFieldEquals, 0, 5) gives {10, 3, 2, 0, 5, -2}, which the evaluator
// reads as "field 0 equals 5".
CompiledBlock testBlock(TestOp op, int fieldIndex, int operand) {
  return {10, 3, op, static_cast<int16_t>(fieldIndex), static_cast<int16_t>(operand), -2};
}

void installTestEvaluator(Database& db) {
  db.hooks.evaluate = [&db](const CompiledBlock& b, int area, BlockValue& out) {
    WorkArea* w = workArea(db, area);
    // The size check covers the reads of b[2] to b[4]; a field index out of range makes at()
    // throw.
    if (!w || b.size() < 6) return 5;
    VariableRecord& f = w->fields.at(static_cast<size_t>(b[3]));
    switch (b[2]) {
      case kOpFieldValue:
        if (f.type == kTypeNumeric) {
          out.type = kTypeNumeric;
          out.number = fieldNumber(f);
        } else {
          out.type = kTypeCharacter;
          out.text = fieldText(f);
        }
        return 0;
      case kOpFieldEquals:
        out.type = kTypeLogical;
        out.logical = fieldNumber(f) == b[4];
        return 0;
      case kOpFieldEven:
        out.type = kTypeLogical;
        // The cast drops the fraction first, so 4.7 counts as even.
        out.logical = static_cast<long>(fieldNumber(f)) % 2 == 0;
        return 0;
      default: return 5;
    }
  };
}

// The verdict comes back only as the exit status and the text in the pipe: a gtest failure
// recorded inside body stays in the child's memory, so body must return false.
void runInChild(const std::function<bool(std::string& why)>& body, bool dropPrivileges) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(fds[0]);
    if (dropPrivileges && geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      uid_t uid = nobody ? nobody->pw_uid : 65534;
      gid_t gid = nobody ? nobody->pw_gid : 65534;
      // The group goes first, because a process that has given up root may no longer change it.
      if (setgid(gid) != 0 || setuid(uid) != 0) _exit(3);
    }
    std::string why;
    bool ok = body(why);
    if (write(fds[1], why.data(), why.size()) < 0) _exit(4);
    // _exit keeps the child from returning into the test runner, where TearDown would delete the
    // parent's directory.
    _exit(ok ? 0 : 1);
  }
  // While the parent holds a write end, its read loop would never see the end of the pipe.
  close(fds[1]);
  std::string why;
  char buf[256];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) why.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  // Waiting comes after draining, so a child with a long message cannot block on a full pipe.
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "child died";
  EXPECT_EQ(WEXITSTATUS(status), 0) << why;
}

CommandOutput runCommand(const std::string& command) {
  CommandOutput out;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.text.append(buf, n);
  // This is a wait status, not an exit code: a command that exits with 1 gives 256 here.
  out.status = pclose(p);
  return out;
}

void EngineTest::SetUp() {
  fileTableInit(40);
  // The default outlives a test, and some tests set it to 512, so each one starts by putting it
  // back.
  fileSetDefaultBufferSize(0);
  installTestEvaluator(db_);
  dir_ = makeScratchDir();
}

void EngineTest::TearDown() {
  closeAllTables(db_);
  fileCloseAll();
  removeTree(dir_);
}

WorkArea& EngineTest::create(const std::string& name, const std::vector<FieldSpec>& f, int slot) {
  int err = createTable(db_, slot, path(name), f);
  if (err != 0 || !db_.areas[slot]) {
    ADD_FAILURE() << "createTable " << name << " gave " << err;
    // The caller is owed a reference and there is no work area to refer to, so the whole run
    // stops.
    std::abort();
  }
  return *db_.areas[slot];
}

WorkArea& EngineTest::open(const std::string& name, int slot) {
  int err = openTable(db_, slot, path(name));
  if (err != 0 || !db_.areas[slot]) {
    ADD_FAILURE() << "openTable " << name << " gave " << err;
    std::abort();
  }
  return *db_.areas[slot];
}

}  // namespace quorix::dbtest
