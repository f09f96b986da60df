/*
 * Turns file names as programs write them into paths of this system. buildPath joins a name with
 * its search directory and default extension and upper-cases the result; resolveCaseInsensitive
 * can then find the file whose spelling on disk differs. hostPath is the plainer route that keeps
 * the case. The search, default and program directories are process-wide variables that hold until
 * a setter changes them.
 */
#include "core/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/errors.h"

namespace quorix {
namespace {

std::string gDirectories[kSearchDirectories];
std::string gDefaultDirectory;
std::string gProgramDirectory;

// The classes SET PATH sets: all but the system, startup and
// no-extension directories.
constexpr int kPathClasses[] = {0, 1, 2, 3, 4, 8};

bool isSeparator(char c) { return c == '/' || c == '\\' || c == ':'; }

std::string withoutLeadingBlanks(const std::string& text) {
  size_t start = text.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : text.substr(start);
}

// An empty directory stays empty: a slash added to it would name the root instead of the current
// directory.
std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

// DOS-style names from old programs: backslashes become slashes and a drive
// prefix ("C:") is dropped, since Linux has neither.
std::string toLinuxPath(std::string path) {
  // The drive goes but a slash after it stays: "C:\DATA\X" becomes "/DATA/X", while "C:X" becomes
  // "X".
  std::replace(path.begin(), path.end(), '\\', '/');
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])))
    path.erase(0, 2);
  return path;
}

// A dot counts only after the last slash, so "A.B/C" has no extension. Backslashes must already be
// slashes.
bool hasExtension(const std::string& path) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

}  // namespace

const std::string& searchDirectory(int index) {
  // The result is a reference, so an index out of range needs a string that outlives the call.
  static const std::string empty;
  return index >= 0 && index < kSearchDirectories ? gDirectories[index] : empty;
}

void setSearchDirectory(int index, const std::string& dir) {
  if (index >= 0 && index < kSearchDirectories)
    gDirectories[index] = toLinuxPath(withoutLeadingBlanks(dir));
}

void resetSearchDirectories() {
  for (int index = 0; index < kSearchDirectories; ++index)
    if (index != kSystemSearchDirectory && index != kStartupSearchDirectory)
      gDirectories[index].clear();
}

std::string prepareDirectoryText(const std::string& raw) {
  std::string text = withoutLeadingBlanks(raw);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  if (text.empty()) return text;
  // The colon counts as a separator, so "C:" gets no slash. setSearchDirectory later drops the
  // drive, which leaves "C" as an empty directory.
  if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0]))) return text + ":";
  if (!isSeparator(text.back())) text += '/';
  return text;
}

void setAllSearchDirectories(const std::string& text) {
  const std::string prepared = prepareDirectoryText(text);
  for (int index : kPathClasses) setSearchDirectory(index, prepared);
}

const std::string& defaultDirectory() { return gDefaultDirectory; }

void setDefaultDirectory(const std::string& dir) {
  gDefaultDirectory = dir.empty() ? dir : withSlash(toLinuxPath(dir));
}

// Only the file name is kept: with "/DATA/" as default, "SUB/A.DBF" falls back to "/DATA/A.DBF".
std::string defaultDirectoryFallback(const std::string& path) {
  if (gDefaultDirectory.empty()) return std::string();
  size_t slash = path.find_last_of('/');
  return gDefaultDirectory + (slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string buildPath(const std::string& rawName, const char* extension, int directory,
                      size_t maxLength) {
  std::string name = rawName;
  while (!name.empty() && name.back() == ' ') name.pop_back();
  std::string path;
  const std::string& dir = searchDirectory(directory);
  // A name with a separator of its own, even just a drive colon, bypasses the search directory and
  // its length limit.
  if (!dir.empty() && name.find_first_of(":\\/") == std::string::npos) {
    if (name.size() > kSearchedNameMax) raiseErrorWithText(name, kErrPathTooLongOrNoDirectory);
    path = withSlash(dir);
  }
  path += toLinuxPath(name);
  // A trailing dot counts as an extension, so "NAME." gets no default one. A null extension adds
  // nothing.
  if (!hasExtension(path) && extension) path += extension;
  path = upperAscii(path);
  // The whole path or an error: a cut one would name another file.
  if (path.size() > maxLength) raiseErrorWithText(path, kErrPathTooLongOrNoDirectory);
  return path;
}

// Walks the path one component at a time, since each directory must be found under its real
// spelling before it can be listed. A component without a match keeps its given spelling and the
// walk goes on.
std::string resolveCaseInsensitive(const std::string& path) {
  if (path.empty() || fileExists(path)) return path;
  std::string result = path[0] == '/' ? "/" : "";
  size_t pos = path[0] == '/' ? 1 : 0;
  while (pos <= path.size()) {
    size_t next = path.find('/', pos);
    if (next == std::string::npos) next = path.size();
    std::string part = path.substr(pos, next - pos);
    pos = next + 1;
    if (part.empty()) continue;
    std::string dirName = result.empty() ? "." : result;
    std::string match = part;
    if (part != "." && part != "..") {
      std::string exact = result + part;
      struct stat st;
      // An exact spelling wins; otherwise the first match in directory order is taken.
      if (stat(exact.c_str(), &st) != 0) {
        if (DIR* d = opendir(dirName.c_str())) {
          while (dirent* e = readdir(d)) {
            if (strcasecmp(e->d_name, part.c_str()) == 0) {
              match = e->d_name;
              break;
            }
          }
          closedir(d);
        }
      }
    }
    result += match;
    // After the last component pos is size + 1, so no slash is added there.
    if (pos <= path.size()) result += '/';
  }
  return result;
}

std::string hostPath(const std::string& name) {
  std::string path = name;
  while (!path.empty() && path.back() == ' ') path.pop_back();
  return toLinuxPath(path);
}

bool fileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string fileBaseName(const std::string& path) {
  size_t slash = path.find_last_of("\\/:");
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  // Cuts at the first dot, not the last: "A.B.C" gives "A".
  size_t dot = base.find('.');
  if (dot != std::string::npos) base.resize(dot);
  return base;
}

std::string upperAscii(std::string text) {
  for (auto& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return text;
}

std::string startupDirectory() {
  // The lambda runs once, at the first call, so that call must come before anything changes the
  // current directory.
  static std::string dir = [] {
    char buffer[4096];
    return withSlash(getcwd(buffer, sizeof buffer) ? buffer : ".");
  }();
  return dir;
}

std::string systemDirectory() {
  if (const char* env = std::getenv("QUORIX_DATA_DIR"); env && *env) return withSlash(env);
  struct stat st;
  // An uninstalled build keeps its data beside the binaries.
  char exe[4096];
  // readlink writes no terminating NUL, so one byte of the buffer is kept for it.
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    exe[n] = 0;
    std::string dir(exe);
    dir = dir.substr(0, dir.find_last_of('/'));
    std::string beside = dir + "/../share/quorix";
    if (stat(beside.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return withSlash(beside);
  }
  if (stat(QUORIX_DATA_DIR_INSTALLED, &st) == 0) return withSlash(QUORIX_DATA_DIR_INSTALLED);
  return withSlash(QUORIX_DATA_DIR_BUILD);
}

std::string programDirectory() { return gProgramDirectory; }
void setProgramDirectory(const std::string& dir) { gProgramDirectory = withSlash(dir); }

}  // namespace quorix
