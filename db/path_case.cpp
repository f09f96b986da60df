/*
 * Walks a path from its first component and carries the resolved prefix forward; a component is
 * tried as written before its directory is searched without regard to case. One that cannot be
 * found ends the walk with the original path, unless it is the last and may be new.
 */
#include "db/path_case.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <vector>

namespace quorix {

namespace {

bool exists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` ignoring case; an exact
// match wins over others.
bool findEntry(const std::string& dir, const std::string& name, std::string& found) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool any = false;
  // Without an exact match the last matching entry read wins, so the result then depends on
  // directory order.
  while (const dirent* e = readdir(d)) {
    if (strcasecmp(e->d_name, name.c_str()) != 0) continue;
    found = e->d_name;
    any = true;
    if (name == e->d_name) break;
  }
  closedir(d);
  return any;
}

}  // namespace

std::string resolvePathCase(const std::string& path, bool lastMayBeNew) {
  if (path.empty() || exists(path)) return path;
  std::vector<std::string> parts;
  size_t start = path[0] == '/' ? 1 : 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    // Empty components are dropped: "/a//b" gives "a" and "b".
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  std::string resolved = path[0] == '/' ? "/" : "";
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    bool last = i + 1 == parts.size();
    std::string candidate = resolved + part;
    std::string match;
    if (!exists(candidate)) {
      if (part != "." && part != ".." && findEntry(resolved, part, match)) {
        candidate = resolved + match;
      } else if (!(last && lastMayBeNew)) {
        return path;
      }
    }
    resolved = last ? candidate : candidate + "/";
  }
  return resolved;
}

}  // namespace quorix
