#include "db/os_error_map.h"

#include <cerrno>

namespace quorix {

int openErrorNumber(int osError) {
  switch (osError) {
    case ENOENT:
    case ENOTDIR:
      return kErrFileOrRecordNotFound;
    case EMFILE:
    case ENFILE:
      return kErrMemoSlotOrFileHandle;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case ETXTBSY:
    case EDEADLK:
      return kErrLockedByAnotherUser;
    default:
      return kErrFileNotCreated;
  }
}

}  // namespace quorix
