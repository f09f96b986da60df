// Start-up and the run cycle: choosing the program, loading and running it,
// and the termination paths.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorix {

// Compiles a ".PRG" in memory; returns false and fills `diagnostics` when
// the source has errors. Installed by the front end that links the compiler.
using SourceCompiler = bool (*)(const std::string& path, std::vector<uint8_t>& program,
                                std::string& diagnostics);
void setSourceCompiler(SourceCompiler compiler);

// Runs the program named on the command line (empty: the built-in program,
// or ask with the file chooser). Returns the process exit status.
int runProgramCycle(const std::string& commandLine);

// Installs every subsystem's statement handlers and items (once).
void registerRuntime();

}  // namespace quorix
