/*
 * Translates errno values through two independent switches, one for failed opens and one for DOS
 * codes; each has a default, so an errno without a case still gets an answer.
 */
#include "db/os_error_map.h"

#include <cerrno>

namespace quorix {

int openErrorNumber(int osError) {
  switch (osError) {
    case ENOENT:
    case ENOTDIR: return kErrNotFoundOrRenameFailed;
    case EMFILE:
    case ENFILE: return kErrTooManyFilesOrNotCreated;
    // EWOULDBLOCK often equals EAGAIN, and duplicate case labels do not compile, hence the
    // preprocessor test.
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case ETXTBSY:
    case EDEADLK: return kErrLockedByAnotherUser;
    // EACCES, for example, ends up here, while dosErrorCode gives it 5.
    default: return kErrFileNotCreatedOrOpened;
  }
}

int dosErrorCode(int osError) {
  switch (osError) {
    case 0: return 0;
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR: return 5;
    case EBADF: return 6;
    case ENOMEM: return 8;
    case EROFS: return 19;
    case ESPIPE: return 25;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case ETXTBSY: return 32;
    case EDEADLK: return 33;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return 39;
    case EEXIST: return 80;
    case EINVAL: return 87;
    default: return 31;
  }
}

}  // namespace quorix
