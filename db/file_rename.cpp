#include "db/file_rename.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/error_numbers.h"
#include "db/path_case.h"

namespace quorix {

int renameFileNoReplace(const std::string& oldName, const std::string& newName) {
  const std::string from = resolvePathCase(oldName);
  const std::string to = resolvePathCase(newName, true);
  struct stat st {};
  if (stat(from.c_str(), &st) != 0 || stat(to.c_str(), &st) == 0) return kErrNotFoundOrRenameFailed;
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return kErrNotFoundOrRenameFailed;
  // A file system without the no-replace rename: a new link fails when the
  // name exists, so nothing is overwritten either.
  if (link(from.c_str(), to.c_str()) != 0) return kErrNotFoundOrRenameFailed;
  unlink(from.c_str());
  return 0;
}

}  // namespace quorix
