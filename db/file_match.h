// Files named by a pattern with the wildcards "*" and "?", as ERASE and DIR
// take them. Names match without regard to case, as the engine finds
// files, and a name without an extension has an empty one, so "*.*" takes
// it too.
#pragma once
#include <string>
#include <vector>

namespace quorix {

bool hasWildcards(const std::string& name);

// The directory part of `path` (up to and with its last "/", "" for none)
// and the name after it.
struct PathParts {
  std::string directory;
  std::string name;
};
PathParts splitDirectory(const std::string& path);

bool matchesPattern(const std::string& pattern, const std::string& name);

struct MatchedFile {
  std::string path;  // the directory as found on disk, then the name
  std::string name;  // as on disk
};

// The ordinary files (no directories, no hidden names) of `directory` ("" is
// the current one) whose names match `pattern`, sorted by name. The
// directory is found without regard to case; one that does not exist holds
// nothing.
std::vector<MatchedFile> matchingFiles(const std::string& directory, const std::string& pattern);

}  // namespace quorix
