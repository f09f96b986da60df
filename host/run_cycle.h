// Start-up and the run cycle: choosing the program, loading and running it,
// and the termination paths.
#pragma once
#include <string>

namespace quorix {

// Creates the runtime of the run and wires it, then runs the program named
// on the command line (empty: the built-in program, or ask with the file
// chooser); a ".PRG" is compiled in memory first. Returns the process exit
// status.
int runProgramCycle(const std::string& commandLine);

}  // namespace quorix
