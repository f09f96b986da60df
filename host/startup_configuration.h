// The one-time set-up of what the configuration decides: the search
// directories, "config.dat", and the tables and settings it sizes.
#pragma once
#include <string>

namespace quorix {

struct Runtime;

// The first call clears the search directories, reads "config.dat" (see
// configurationDirectories) and applies it to the file table, the variable
// table, the tab width, the code page and the initial settings; later calls
// do nothing.
void configureOnce(Runtime& rt, const std::string& programDirectory);

}  // namespace quorix
