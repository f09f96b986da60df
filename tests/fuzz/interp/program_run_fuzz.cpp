// Loads arbitrary bytes as a program file and runs whatever the loader
// accepts, as `quorix --batch` would: error boxes are answered Ignore a
// few times and then Abort, key waits find a few keys and then none, and
// a run may start a few thousand statements at most. Refused files,
// runtime errors and the end of the statement budget are expected
// outcomes; crashes, sanitizer reports and hangs are not.
//
// Each run starts in a scratch directory that holds only the tables of
// table.tables, and goes back afterwards to the directory it came from,
// where the fuzzer's own paths lead. The statements that name a file may
// name only files of the scratch directory, so that a mutated name never
// reaches a file outside it.
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/termination.h"
#include "host/run_cycle.h"
#include "host/wiring.h"
#include "ui/frontend.h"
#include "vm/dispatcher.h"
#include "vm/loader.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"

namespace {

using namespace quorix;

constexpr uint64_t kStatementBudget = 5000;
constexpr const char* kProgram = "FUZZ.FST";

// The statements that open, read or write a file by its name register.
constexpr int kFileStatements[] = {kStmtType,         kStmtRestore, kStmtSave,
                                   kStmtSetAlternate, kStmtUse,     kStmtDoProgram};

std::string gScratch;  // with its slash
struct GivenFile {
  std::string name;
  std::string bytes;
};
std::vector<GivenFile> gGiven;
StatementHandler gOriginal[kLastOpcode + 1];

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool staysInScratch(const char* name) {
  std::string n = name;
  if (n.compare(0, gScratch.size(), gScratch) == 0) n.erase(0, gScratch.size());
  return n.find_first_of("/\\") == std::string::npos;
}

template <int Opcode>
int confined(Runtime& rt) {
  if (!staysInScratch(rt.regs.fileName) || !staysInScratch(rt.regs.fileName2))
    raiseErrorWithText(rt.regs.fileName, kErrNotFoundOrRenameFailed);
  return gOriginal[Opcode](rt);
}

template <size_t... I>
void confineFileStatements(std::index_sequence<I...>) {
  ((gOriginal[kFileStatements[I]] = statementHandler(kFileStatements[I]),
    setStatementHandler(kFileStatements[I], &confined<kFileStatements[I]>)),
   ...);
}

void emptyScratch() {
  if (DIR* d = opendir(gScratch.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_type == DT_REG) unlink((gScratch + e->d_name).c_str());
    closedir(d);
  }
}

void removeScratch() {
  emptyScratch();
  rmdir(gScratch.c_str());
}

// Each run starts from the same directory: what earlier runs wrote is
// removed (a big file left by one would slow down every later TYPE of it).
void giveFiles() {
  emptyScratch();
  for (const GivenFile& f : gGiven)
    std::ofstream(gScratch + f.name, std::ios::binary)
        .write(f.bytes.data(), static_cast<long>(f.bytes.size()));
}

// The end of the budget ends the run as its last statement would.
[[noreturn]] void budgetSpent() { terminateRun(nullptr, kExitNormal); }

bool setUp() {
  char dir[] = "/tmp/quorix-program-fuzz-XXXXXX";
  if (!mkdtemp(dir)) std::abort();
  gScratch = std::string(dir) + "/";
  std::atexit(removeScratch);
  for (const char* name : {"T.DBF", "T.DBT", "U.DBF"}) {
    std::string bytes = readAll(std::string(QUORIX_FUZZ_TABLES) + "/" + name);
    if (bytes.empty()) std::abort();
    gGiven.push_back({name, bytes});
  }
  fillHandlerTables();
  confineFileStatements(std::make_index_sequence<std::size(kFileStatements)>());
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = setUp();
  (void)ready;
  const int home = open(".", O_RDONLY | O_DIRECTORY);
  if (home < 0 || chdir(gScratch.c_str()) != 0) std::abort();
  giveFiles();
  FrontendOptions options;
  options.batch = true;
  options.keys = "a{Enter}{F2}{Esc}7";
  options.keysGiven = true;
  options.answers.assign(6, "ignore");
  setFrontendOptions(options);
  provideProgramBytes(kProgram, std::vector<uint8_t>(data, data + size));
  setStatementBudget(kStatementBudget, budgetSpent);
  runProgramCycle(kProgram);
  setStatementBudget(0, nullptr);
  if (fchdir(home) != 0) std::abort();
  close(home);
  return 0;
}
