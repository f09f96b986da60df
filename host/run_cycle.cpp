#include "host/run_cycle.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "compiler/source_compiler.h"
#include "core/errors.h"
#include "core/paths.h"
#include "core/termination.h"
#include "core/unwind.h"
#include "host/program_name.h"
#include "host/startup_configuration.h"
#include "host/wiring.h"
#include "statements/dde_server.h"
#include "statements/statement_context.h"
#include "ui/console.h"
#include "ui/console_state.h"
#include "ui/error_text_source.h"
#include "ui/frontend.h"
#include "ui/message_boxes.h"
#include "ui/named_windows.h"
#include "vm/dispatcher.h"
#include "vm/loader.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

constexpr size_t kApplicationNameMax = 24;

// A linked runtime's program: in the current directory, else beside the
// executable, so that the executable runs from any directory.
std::string builtInProgramPath(const std::string& name) {
  if (fileExists(resolveCaseInsensitive(name))) return name;
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return name;
  std::string beside(exe, static_cast<size_t>(n));
  beside.resize(beside.find_last_of('/') + 1);
  beside += name;
  return fileExists(resolveCaseInsensitive(beside)) ? beside : name;
}

bool isSource(const std::string& path) {
  return path.size() > 4 && upperAscii(path.substr(path.size() - 4)) == ".PRG";
}

// A ".PRG" is compiled in memory and registered under its ".FST" name.
std::string prepareProgram(const std::string& path) {
  if (!isSource(path)) return path;
  std::string fstPath = path.substr(0, path.size() - 4) + ".fst";
  std::vector<uint8_t> program;
  std::string diagnostics;
  if (!compileSourceForRun(resolveCaseInsensitive(path), program, diagnostics)) {
    std::cerr << diagnostics;
    throw ProcessExit{kExitNotLoaded};
  }
  if (!diagnostics.empty()) std::cerr << diagnostics;
  provideProgramBytes(fstPath, std::move(program));
  return fstPath;
}

void loadAndRun(Runtime& rt, const std::string& path) {
  if (loadForRun(rt, path) != 0) {
    consoleClear();
    terminateRun(nullptr, kExitNotLoaded);
  }
  rt.regs.defaultArea = 0;
  rt.regs.clauseArea = 0;
  startDdeServer(rt, applicationName());
  runDispatcher(rt);
  consoleRunEnded();
  releaseAllWindows();
  consoleClear();
  terminateRun(nullptr, kExitNormal);
}

void runRoutine(Runtime& rt, const std::string& named) {
  setRunCycleActive(true);
  try {
    std::string path;
    if (!named.empty()) {
      path = named;
    } else {
      std::string chosen;
      if (chooseFile(1, "Select an Overlay to Execute", false, chosen) != 0)
        terminateRun("Cancelled by operator", kExitAborted);
      path = chosen;
    }
    // A name without a directory is in the current directory, searched as
    // "./" would be: the same place, names as short as that one gives (the
    // file name register holds 70 bytes), and the directory under which the
    // compiler hands over the program files of a ".PRG" (its own).
    size_t slash = path.find_last_of('/');
    setProgramDirectory(slash != std::string::npos ? path.substr(0, slash + 1) : std::string());
    configureOnce(rt, programDirectory());
    path = prepareProgram(path);
    setProgramNameField(fileBaseName(path));
    std::snprintf(rt.regs.moduleName, sizeof rt.regs.moduleName, "%s",
                  upperAscii(fileBaseName(path)).c_str());
    consoleSetTitle(upperAscii(fileBaseName(path)));
    loadAndRun(rt, path);
    terminateRun("Normal Exit", kExitNormal);
  } catch (const RunUnwind&) {
  }
  setRunCycleActive(false);
}

int runAndFinish(Runtime& rt, const std::string& named) {
  int status;
  try {
    runRoutine(rt, named);
    status = pendingExitStatus();
  } catch (const ProcessExit& exit) {
    status = exit.status;
  }
  consoleFinishOutput();
  return status;
}

}  // namespace

int runProgramCycle(const std::string& commandLine) {
  // The one runtime of this run; large (the temporaries live in it), so it
  // lives on the heap. Its members start as their initializers say; the
  // buffers without one (the temporaries, the code buffers, the stack
  // entries above the top) are written before they are read, so the
  // allocation leaves them untouched rather than zeroing a quarter of a
  // megabyte at every start.
  auto rt = std::make_unique_for_overwrite<Runtime>();
  auto statements = std::make_unique<StatementContext>();
  struct Unwire {
    ~Unwire() { unwireRuntime(); }
  } unwire;
  if (!startRuntime(*rt, *statements)) return kExitFatal;
  std::string named;
  if (!commandLine.empty() && !hasBuiltInProgram()) {
    named = commandLine;
    setApplicationName(commandLine.substr(0, kApplicationNameMax));
  } else if (hasBuiltInProgram()) {
    // A linked runtime ignores its command line.
    named = builtInProgramName();
    setApplicationName(named);
    named = builtInProgramPath(named);
  }
  setChooserProgramName(named);
  return runAndFinish(*rt, named);
}

}  // namespace quorix
