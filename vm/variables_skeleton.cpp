// The skeleton matcher of LIKE and EXCEPT, also used for file names.
#include <cctype>
#include <cstring>

#include "vm/variables.h"

namespace quorix {

bool matchSkeleton(const char* skeleton, const char* name) {
  if (!skeleton || !name) return false;
  const char* s = skeleton;
  const char* n = name;
  for (;;) {
    char sc = static_cast<char>(std::toupper(static_cast<unsigned char>(*s)));
    char nc = static_cast<char>(std::toupper(static_cast<unsigned char>(*n)));
    if (sc == 0) return nc == 0;
    if (sc == '*') {
      // With a "." on both sides, "*" stops at the name's ".".
      const char* sDot = std::strchr(s, '.');
      const char* nDot = std::strchr(n, '.');
      if (!sDot || !nDot) return true;
      s = sDot;
      n = nDot;
      continue;
    }
    if (sc == '?') {
      if (nc == 0) return false;
    } else if (sc != nc) {
      return false;
    }
    ++s;
    ++n;
  }
}

}  // namespace quorix
