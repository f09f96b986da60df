/*
 * Turns a directory and a wildcard pattern into a sorted list of files. matchingFiles finds the
 * directory, reads it once and passes the visible names through matchesPattern. That function lets
 * fnmatch decide, on an escaped copy of the pattern.
 */
#include "db/file_match.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>

#include "db/path_case.h"

namespace quorix {

bool hasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

PathParts splitDirectory(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

bool matchesPattern(const std::string& pattern, const std::string& name) {
  // "[" has no meaning in these patterns: it stands for itself.
  std::string escaped;
  for (char c : pattern) {
    // The name "a[1]" as a pattern becomes "a\[1\]", so fnmatch sees no character set in it.
    if (c == '[' || c == ']' || c == '\\') escaped += '\\';
    escaped += c;
  }
  if (fnmatch(escaped.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0) return true;
  // A name without a dot gets a second try with one added: "*.*" takes "README" as "README.".
  return name.find('.') == std::string::npos &&
         fnmatch(escaped.c_str(), (name + ".").c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0;
}

std::vector<MatchedFile> matchingFiles(const std::string& directory, const std::string& pattern) {
  std::vector<MatchedFile> found;
  std::string dir = directory;
  if (!dir.empty()) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    dir = resolvePathCase(dir);
    struct stat st {};
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return found;
    dir += '/';
    // The root keeps its single slash in the loop above, so the line before has just made it "//".
    if (dir == "//") dir = "/";
  }
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return found;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name.empty() || name[0] == '.' || !matchesPattern(pattern, name)) continue;
    struct stat st {};
    const std::string path = dir + name;
    // stat follows symbolic links, so a link to an ordinary file is listed and a dangling one is
    // skipped.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    found.push_back({path, name});
  }
  closedir(d);
  std::sort(found.begin(), found.end(),
            [](const MatchedFile& a, const MatchedFile& b) { return a.name < b.name; });
  return found;
}

}  // namespace quorix
