#include "db/file_layer.h"
#include "db/os_error_map.h"

namespace quorix {

namespace {
int fileTabSize = 4;
}  // namespace

void setFileTabSize(int width) { fileTabSize = width; }

// Lines end with CR (the LF of CR LF is dropped) and, since text files on
// this system end lines with LF alone, also with an LF that is not the
// rest of a CR LF.
int fileReadLine(char* buffer, int limit, int file, bool expandTabs) {
  FileEntry* entry = fileEntry(file);
  bool afterCr = entry && entry->lineEndedByCr;
  if (entry) entry->lineEndedByCr = false;
  int taken = 0;   // bytes taken from the file for this line
  int stored = 0;  // bytes stored in the buffer
  bool lastWasLineFeed = false;
  int tab = fileTabSize < 1 ? 1 : fileTabSize;
  while (taken < limit && stored < limit) {
    unsigned char c = 0;
    long n = fileRead(file, &c, 1);
    if (n < 0) {
      setLastFileError(kErrFileReadError);
      buffer[stored] = 0;
      return -1;
    }
    if (n == 0 || c == 0x1A) {
      if (taken != 0 && n != 0) ++taken;
      buffer[stored] = 0;
      setLastFileError(kErrEndOfFile);
      return lastWasLineFeed && taken < 2 ? 0 : taken;
    }
    if (c == 0x0A) {
      if (taken == 0 && afterCr) {
        ++taken;
        lastWasLineFeed = true;
        continue;
      }
      buffer[stored] = 0;
      return taken + 1;
    }
    lastWasLineFeed = false;
    if (c == 0x0D) {
      buffer[stored] = 0;
      if (entry) entry->lineEndedByCr = true;
      return taken + 1;
    }
    if (c == 0x09 && expandTabs) {
      // The expansion is cut at the buffer's end rather than overrun it.
      int spaces = tab - taken % tab;
      while (spaces-- > 0 && stored < limit) buffer[stored++] = ' ';
      ++taken;
      continue;
    }
    buffer[stored++] = static_cast<char>(c);
    ++taken;
  }
  buffer[stored] = 0;
  return taken;
}

}  // namespace quorix
