#include "db/os_error_map.h"

#include <cerrno>

namespace quorix {

int openErrorNumber(int osError) {
  switch (osError) {
    case ENOENT:
    case ENOTDIR:
      return kErrFileNotFound;
    case EMFILE:
    case ENFILE:
      return kErrNoHandles;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case ETXTBSY:
    case EDEADLK:
      return kErrLockConflict;
    default:
      return kErrFileGeneral;
  }
}

}  // namespace quorix
