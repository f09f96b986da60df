#include "host/run_cycle.h"

#include <cstdio>
#include <iostream>

#include "core/paths.h"
#include "host/program_name.h"
#include "host/registration.h"
#include "core/termination.h"
#include "core/unwind.h"
#include "vm/dispatcher.h"
#include "vm/loader.h"
#include "vm/statement_registers.h"
#include "core/errors.h"
#include "ui/close_request.h"
#include "ui/console.h"
#include "ui/console_state.h"
#include "ui/error_text_source.h"
#include "ui/frontend.h"
#include "ui/message_boxes.h"

namespace quorix {
namespace {

constexpr size_t kApplicationNameMax = 24;
SourceCompiler gSourceCompiler = nullptr;

bool isSource(const std::string& path) {
  return path.size() > 4 && upperAscii(path.substr(path.size() - 4)) == ".PRG";
}

// A ".PRG" is compiled in memory and registered under its ".FST" name.
std::string prepareProgram(const std::string& path) {
  if (!isSource(path)) return path;
  std::string fstPath = path.substr(0, path.size() - 4) + ".fst";
  if (!gSourceCompiler) {
    std::cerr << "quorix: this runtime has no source compiler; compile " << path
              << " with quorixc first\n";
    throw ProcessExit{kExitNotLoaded};
  }
  std::vector<uint8_t> program;
  std::string diagnostics;
  if (!gSourceCompiler(resolveCaseInsensitive(path), program, diagnostics)) {
    std::cerr << diagnostics;
    throw ProcessExit{kExitNotLoaded};
  }
  if (!diagnostics.empty()) std::cerr << diagnostics;
  provideProgramBytes(fstPath, std::move(program));
  return fstPath;
}

void loadAndRun(const std::string& path) {
  if (loadForRun(path) != 0) {
    consoleClear();
    terminateRun(nullptr, kExitNotLoaded);
  }
  gRegs.defaultArea = 0;
  gRegs.clauseArea = 0;
  runDispatcher();
  consoleClear();
  terminateRun(nullptr, kExitNormal);
}

void runRoutine(const std::string& named) {
  setRunCycleActive(true);
  try {
    std::string path;
    if (!named.empty()) {
      // A name without directory is looked for in the program directory.
      path = named;
    } else {
      std::string chosen;
      if (chooseFile(1, "Select an Overlay to Execute", false, chosen) != 0)
        terminateRun("Cancelled by operator", kExitAborted);
      path = chosen;
    }
    size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) setProgramDirectory(path.substr(0, slash + 1));
    else setProgramDirectory(startupDirectory());
    path = prepareProgram(path);
    setProgramNameField(fileBaseName(path));
    std::snprintf(gRegs.moduleName, sizeof gRegs.moduleName, "%s",
                  upperAscii(fileBaseName(path)).c_str());
    consoleSetTitle(fileBaseName(path));
    loadAndRun(path);
    terminateRun("Normal Exit", kExitNormal);
  } catch (const RunUnwind&) {
  }
  setRunCycleActive(false);
}

// The user confirmed "Exit this Program?".
[[noreturn]] void userClosedTheWindow() { terminateRun("User Aborted", kExitNormal); }

std::string errorTextForBoxes(int number) {
  errorText(number);
  return errorMessage();
}

int runAndFinish(const std::string& named) {
  int status;
  try {
    runRoutine(named);
    status = pendingExitStatus();
  } catch (const ProcessExit& exit) {
    status = exit.status;
  }
  consoleFinishOutput();
  return status;
}

}  // namespace

void setSourceCompiler(SourceCompiler compiler) { gSourceCompiler = compiler; }

int runProgramCycle(const std::string& commandLine) {
  registerRuntime();
  std::string named;
  if (!commandLine.empty() && !hasBuiltInProgram()) {
    named = commandLine;
    setApplicationName(commandLine.substr(0, kApplicationNameMax));
  } else if (hasBuiltInProgram()) {
    // A linked runtime ignores its command line.
    named = builtInProgramName();
    setApplicationName(named);
  }
  setCloseRequestHandler(userClosedTheWindow);
  setErrorTextSource(errorTextForBoxes);
  setChooserProgramName(named);
  return runAndFinish(named);
}

}  // namespace quorix
