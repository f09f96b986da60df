/*
 * Identifies files by what stat and fstat report rather than by text: one check walks the file
 * layer's table slot by slot, the other compares two paths directly.
 */
#include "db/open_files.h"

#include <sys/stat.h>

#include "db/file_layer.h"

namespace quorix {

bool isOpenFile(const std::string& path) {
  struct stat st {};
  // A path that cannot be examined counts as not open.
  if (stat(path.c_str(), &st) != 0) return false;
  for (int i = 0; i < fileTableSize(); ++i) {
    const FileEntry* e = fileEntry(i);
    struct stat open {};
    if (e && fstat(e->handle, &open) == 0 && open.st_dev == st.st_dev && open.st_ino == st.st_ino)
      return true;
  }
  return false;
}

bool isSameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace quorix
