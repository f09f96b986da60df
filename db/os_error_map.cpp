#include "db/os_error_map.h"

#include <cerrno>

namespace quorix {

int openErrorNumber(int osError) {
  switch (osError) {
    case ENOENT:
    case ENOTDIR: return kErrNotFoundOrRenameFailed;
    case EMFILE:
    case ENFILE: return kErrTooManyFilesOrNotCreated;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case ETXTBSY:
    case EDEADLK: return kErrLockedByAnotherUser;
    default: return kErrFileNotCreatedOrOpened;
  }
}

}  // namespace quorix
