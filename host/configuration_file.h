// Finding and reading "config.dat".
#pragma once
#include <string>
#include <vector>

#include "core/configuration.h"
#include "host/configuration_keywords.h"

namespace quorix {

// Where "config.dat" is looked for, in order: the program's directory, the
// current directory, the data directory, then the quorix folder of the
// user's configuration directory ($XDG_CONFIG_HOME, else ~/.config).
std::vector<std::string> configurationDirectories(const std::string& programDirectory);

// The first "config.dat" of those directories, its name matched without
// regard to case; "" when there is none.
std::string findConfigurationFile(const std::string& programDirectory);

// The defaults with every line of the file applied in turn (lines of at
// most 80 characters).
Configuration readConfigurationFile(const std::string& path, const OutOfRangeNotice& notice);

}  // namespace quorix
