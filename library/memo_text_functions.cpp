// The functions on memo texts: MEMOREAD and MEMOWRIT, which move a text
// between a file and the program, MLCOUNT and MEMOLINE, which divide it
// into lines, and MEMOTRAN and HARDCR, which give it back as it is.
#include <cstring>
#include <string>

#include "core/errors.h"
#include "core/paths.h"
#include "db/file_layer.h"
#include "db/file_replace.h"
#include "db/path_case.h"
#include "library/builtin_functions.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

constexpr long long kMemoReadMax = 200;

// The lines of `text` at most `width` characters long, each handed to
// `visit` (start, length) until it returns false; the number of lines
// visited. A carriage return ends a line, with a line feed right after it,
// and so does a line feed alone (the line end of this system's text
// files); a line end right after a full line belongs to that line. A line
// end at the very end starts no further line.
template <typename Visit>
int forEachLine(const char* text, int width, Visit visit) {
  if (width < 1) return 0;
  const size_t size = std::strlen(text);
  const auto limit = static_cast<size_t>(width);
  int lines = 0;
  size_t at = 0;
  while (at < size) {
    const size_t start = at;
    while (at < size && at - start < limit && text[at] != '\r' && text[at] != '\n') ++at;
    const size_t length = at - start;
    if (at < size && text[at] == '\r') {
      ++at;
      if (at < size && text[at] == '\n') ++at;
    } else if (at < size && text[at] == '\n') {
      ++at;
    }
    ++lines;
    if (!visit(start, length)) break;
  }
  return lines;
}

// MEMOREAD(name): the whole file; empty when it cannot be opened.
void fnMemoread(Runtime& rt, int) {
  const std::string name = popTextArgument(rt);
  // Only a plain file is read: a directory opens, but holds no text.
  const std::string path = resolveCaseInsensitive(hostPath(name));
  const int file = fileExists(path) ? fileOpen(path.c_str(), 0) : -1;
  if (file < 0) {
    pushTextCopy(rt, "");
    return;
  }
  const long long size = fileSize(file);
  char bytes[kMemoReadMax + 1] = {};
  long got = 0;
  if (size >= 0 && size <= kMemoReadMax) got = fileRead(file, bytes, static_cast<long>(size));
  fileClose(file);
  if (size > kMemoReadMax) raiseErrorWithText(name, kErrTooLongForMemo);
  if (size < 0 || got != size) raiseErrorWithText(name, kErrFileReadError);
  pushTextCopy(rt, bytes, static_cast<int>(got));
}

// MEMOWRIT(name, s): true when the file now holds s. The old file is
// replaced only once the new text is wholly written, so a failure leaves
// it as it was.
void fnMemowrit(Runtime& rt, int) {
  const std::string text = popTextArgument(rt);
  const std::string path = resolvePathCase(hostPath(popTextArgument(rt)), true);
  pushLogical(rt.stack, replaceFileContents(path, text.data(), text.size()) == 0);
}

void fnMlcount(Runtime& rt, int) {
  const int width = popCountArgument(rt);
  const char* text = popTextArgument(rt);
  pushWideInteger(rt, forEachLine(text, width, [](size_t, size_t) { return true; }));
}

// MEMOLINE(s, width, n): line n (from 1), empty when s has fewer lines.
void fnMemoline(Runtime& rt, int) {
  const int wanted = popCountArgument(rt);
  const int width = popCountArgument(rt);
  const char* text = popTextArgument(rt);
  size_t start = 0, length = 0;
  int line = 0;
  forEachLine(text, width, [&](size_t s, size_t n) {
    if (++line != wanted) return true;
    start = s;
    length = n;
    return false;
  });
  pushTextCopy(rt, text + start, static_cast<int>(length));
}

// MEMOTRAN(s [, a, b]): the replacement texts are taken and s stays as the
// result; HARDCR(s) leaves s.
void fnMemotran(Runtime& rt, int count) {
  for (int k = 1; k < count; ++k) popEntry(rt.stack);
}

void leaveArgument(Runtime&, int) {}

}  // namespace

void registerMemoTextFunctions() {
  setBuiltinByName("MEMOREAD", fnMemoread);
  setBuiltinByName("MEMOWRIT", fnMemowrit);
  setBuiltinByName("MLCOUNT", fnMlcount);
  setBuiltinByName("MEMOLINE", fnMemoline);
  setBuiltinByName("MEMOTRAN", fnMemotran);
  setBuiltinByName("HARDCR", leaveArgument);
}

}  // namespace quorix
