/*
 * Locates the configuration file by trying a list of directories in order, then applies its lines
 * to a default Configuration. Directory strings are joined directly to file names, so a nonempty
 * one must end in a slash, while the empty string stands for the current directory.
 */
#include "host/configuration_file.h"

#include <dirent.h>
#include <strings.h>

#include <cstdlib>

#include "core/paths.h"
#include "db/file_layer.h"

namespace quorix {
namespace {

constexpr const char* kConfigurationName = "config.dat";
constexpr int kLineMax = 80;

// A nonempty XDG_CONFIG_HOME wins over HOME even if its folder does not exist. An empty result
// means neither is set, and the caller must then skip it, since an empty entry would mean the
// current directory.
std::string userConfigurationDirectory() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return std::string(xdg) + "/quorix/";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.config/quorix/";
  return std::string();
}

// The file of that name in `dir` whatever its case, or "".
std::string findInDirectory(const std::string& dir) {
  std::string path = dir + kConfigurationName;
  // The exact name is tried first, which saves the directory scan and gives it preference over
  // other spellings.
  if (fileExists(path)) return path;
  // opendir needs a real name for the current directory, although the paths built below keep the
  // empty prefix.
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::string();
  std::string found;
  while (dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, kConfigurationName) == 0 && fileExists(dir + e->d_name)) {
      found = dir + e->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

}  // namespace

std::vector<std::string> configurationDirectories(const std::string& programDirectory) {
  std::vector<std::string> dirs;
  if (!programDirectory.empty()) dirs.push_back(programDirectory);
  dirs.push_back(std::string());  // the current directory
  dirs.push_back(systemDirectory());
  if (std::string user = userConfigurationDirectory(); !user.empty()) dirs.push_back(user);
  return dirs;
}

std::string findConfigurationFile(const std::string& programDirectory) {
  for (const std::string& dir : configurationDirectories(programDirectory))
    if (std::string path = findInDirectory(dir); !path.empty()) return path;
  return std::string();
}

Configuration readConfigurationFile(const std::string& path, const OutOfRangeNotice& notice) {
  Configuration config;
  const int file = fileOpen(path.c_str(), FM_READAHEAD);
  // A file that cannot be opened yields the plain defaults, with no notice.
  if (file < 0) return config;
  char line[kLineMax + 1];
  while (fileReadLine(line, kLineMax, file, false) > 0)
    applyConfigurationLine(config, line, notice);
  fileClose(file);
  return config;
}

}  // namespace quorix
