// The default directory of SET DEFAULT TO: a file that does not open where
// its path says is looked for there, and a new file named without a
// directory is made there.
#include "core/paths.h"
#include "db/file_layer.h"

namespace quorix {

int fileOpenWithFallback(std::string& path, int flags) {
  int file = fileOpen(path.c_str(), flags);
  if (file >= 0) return file;
  const std::string other = defaultDirectoryFallback(path);
  if (other.empty() || other == path) return file;
  const int error = lastFileError();
  file = fileOpen(other.c_str(), flags);
  if (file < 0) {
    setLastFileError(error);  // the path asked for is the one reported
    return file;
  }
  path = other;
  return file;
}

int fileCreateWithDefault(std::string& path, int flags) {
  if (path.find('/') == std::string::npos && !defaultDirectory().empty())
    path = defaultDirectory() + path;
  return fileCreate(path.c_str(), flags);
}

}  // namespace quorix
