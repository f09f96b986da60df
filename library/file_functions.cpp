// The low-level file functions: FOPEN, FCREATE, FCLOSE, FREAD, FWRITE,
// FGETS, FPUTS, FREADSTR and FSEEK on the program's own files (see
// db/program_files.h), FERROR and DOSERROR for how the last of them went,
// and FILE and FILESIZE, which ask about a file by name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/paths.h"
#include "db/file_layer.h"
#include "db/os_error_map.h"
#include "db/program_files.h"
#include "library/builtin_functions.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"
#include "vm/variables.h"

namespace quorix {

namespace {

// The mode bits a program may ask for: access and buffering.
constexpr int kProgramModeBits = FM_WRITE | FM_READWRITE | FM_READAHEAD | FM_WRITEBEHIND;
constexpr int kDefaultMode = FM_WRITE | FM_READWRITE;
constexpr int kReadStringMax = 200;
// Place number of the error routine's variable line, as for a reference
// argument of a routine call.
constexpr int kPlaceArgument = 14;

// One low-level call, from its start to the outcome FERROR and DOSERROR
// report: errno is cleared first, so that a failure the system did not
// explain (a full file table, end of data) is told by the layer's number
// alone.
class FileCall {
 public:
  explicit FileCall(Runtime& rt) : files_(rt.programFiles) { errno = 0; }

  void succeeded() {
    files_.lastError = 0;
    files_.lastDosError = 0;
  }
  void failed(int error) {
    const int osError = errno;
    files_.lastError = error;
    files_.lastDosError = osError ? dosErrorCode(osError) : dosCodeOfLayerError(error);
  }
  // The layer's own verdict on a read or write (it clears its number first).
  void settle() {
    if (int error = lastFileError())
      failed(error);
    else
      succeeded();
  }

 private:
  static int dosCodeOfLayerError(int error) {
    switch (error) {
      case kErrTooManyFilesOrNotCreated: return 4;
      case kErrInvalidFileHandle: return 6;
      case kErrFileSeekError83: return 25;
      default: return 0;
    }
  }
  ProgramFiles& files_;
};

// A file number argument that names one of the program's open files, or
// -1 (the call then fails with "Invalid file handle").
int popHandle(Runtime& rt, FileCall& call) {
  const double n = popNumberArgument(rt);
  const int file = n == std::trunc(n) && n >= 0 && n < 1e6 ? static_cast<int>(n) : -1;
  if (file >= 0 && programFileListed(rt.programFiles, file)) return file;
  call.failed(kErrInvalidFileHandle);
  return -1;
}

// The variable a reading or writing function works in: a reference
// (@name) to a Character memory variable or array element at least `need`
// bytes wide. A value rather than a reference raises 110, another kind of
// variable or a narrower one 93.
VariableRecord* popBufferVariable(Runtime& rt, int need) {
  const StackEntry e = popEntry(rt.stack);
  if (e.type != kTypeSlotRef && e.type != kTypeVarName && e.type != kTypePointer)
    raiseError(kErrStoreMismatchOrNoReference);
  VariableRecord* v =
      resolveReference(rt, e, kPlaceArgument, false, kErrStoreMismatchOrNoReference);
  if (v->type != kTypeCharacter || v->area != kMemoryVarArea || !v->data || v->width < need)
    raiseError(kErrWrongTypeOrWidth);
  return v;
}

int popByteCount(Runtime& rt) {
  const int n = popCountArgument(rt);
  return n < 0 ? 0 : n;
}

void openOrCreate(Runtime& rt, int count, bool create) {
  const int mode = count >= 2 ? popCountArgument(rt) & kProgramModeBits : kDefaultMode;
  const std::string path = hostPath(popTextArgument(rt));
  FileCall call(rt);
  const int file = programFileOpen(rt.programFiles, path, mode, create);
  if (file < 0)
    call.failed(lastFileError() ? lastFileError() : kErrFileNotCreatedOrOpened);
  else
    call.succeeded();
  pushInteger(rt.stack, static_cast<int16_t>(file));
}

void fnFopen(Runtime& rt, int count) { openOrCreate(rt, count, false); }

void fnFcreate(Runtime& rt, int count) { openOrCreate(rt, count, true); }

void fnFclose(Runtime& rt, int) {
  FileCall call(rt);
  const int file = popHandle(rt, call);
  bool closed = false;
  if (file >= 0) {
    setLastFileError(0);
    closed = programFileClose(rt.programFiles, file) == 0;
    if (closed)
      call.succeeded();
    else
      call.failed(lastFileError() ? lastFileError() : kErrFileNotClosed);
  }
  pushLogical(rt.stack, closed);
}

// FREAD(h, @var, n): n bytes into the start of var; the rest of var stays.
void fnFread(Runtime& rt, int) {
  const int n = popByteCount(rt);
  VariableRecord* var = popBufferVariable(rt, n);
  FileCall call(rt);
  const int file = popHandle(rt, call);
  long got = 0;
  if (file >= 0) {
    std::vector<char> bytes(static_cast<size_t>(n) + 1);
    got = fileRead(file, bytes.data(), n);
    call.settle();
    if (got > 0) std::memcpy(var->data, bytes.data(), static_cast<size_t>(got));
  }
  pushWideInteger(rt, got < 0 ? 0 : got);
}

// FWRITE(h, @var, n): the first n bytes of var, NUL bytes included.
void fnFwrite(Runtime& rt, int) {
  const int n = popByteCount(rt);
  VariableRecord* var = popBufferVariable(rt, n);
  FileCall call(rt);
  const int file = popHandle(rt, call);
  long written = 0;
  if (file >= 0) {
    written = fileWrite(file, var->data, n);
    call.settle();
    if (written != n) written = 0;
  }
  pushWideInteger(rt, written);
}

// FGETS(@var, n, h): the next line, without its line end, into var. The
// result is the line's length, so both an empty line and the end of the
// file give 0; FERROR() is 39 only at the end.
void fnFgets(Runtime& rt, int) {
  FileCall call(rt);
  const int file = popHandle(rt, call);
  const int n = popByteCount(rt);
  VariableRecord* var = popBufferVariable(rt, n);
  int length = 0;
  if (file >= 0) {
    std::vector<char> line(static_cast<size_t>(n) + 1);
    setLastFileError(0);
    // Tabs are kept as they are: the line is the file's bytes.
    const int taken = fileReadLine(line.data(), n, file, false);
    call.settle();
    if (taken >= 0) length = static_cast<int>(std::strlen(line.data()));
    char* text = static_cast<char*>(var->data);
    std::memcpy(text, line.data(), static_cast<size_t>(length));
    text[length] = 0;
  }
  pushWideInteger(rt, length);
}

// FPUTS(s, h): s and a carriage return and line feed.
void fnFputs(Runtime& rt, int) {
  FileCall call(rt);
  const int file = popHandle(rt, call);
  std::string line = popTextArgument(rt);
  long written = 0;
  if (file >= 0) {
    line += "\r\n";
    const long size = static_cast<long>(line.size());
    written = fileWrite(file, line.data(), size);
    call.settle();
    if (written != size) written = 0;
  }
  pushWideInteger(rt, written);
}

// FREADSTR(h, n): the next n bytes (at most 200) as text.
void fnFreadstr(Runtime& rt, int) {
  int n = popByteCount(rt);
  if (n > kReadStringMax) n = kReadStringMax;
  FileCall call(rt);
  const int file = popHandle(rt, call);
  char bytes[kReadStringMax + 1] = {};
  long got = 0;
  if (file >= 0 && n > 0) {
    got = fileRead(file, bytes, n);
    call.settle();
  }
  pushTextCopy(rt, bytes, got < 0 ? 0 : static_cast<int>(got));
}

// FSEEK(h, offset [, origin]): origin 1 from the start, 2 from the current
// position, 3 from the end. The offset is taken whole, not cut to 16 bits,
// so that files beyond 32767 bytes can be reached.
void fnFseek(Runtime& rt, int count) {
  const int origin = count >= 3 ? popCountArgument(rt) : 1;
  const double offset = popNumberArgument(rt);
  FileCall call(rt);
  const int file = popHandle(rt, call);
  long long position = -1;
  if (file >= 0) {
    if (origin < 1 || origin > 3 || !std::isfinite(offset) || std::fabs(offset) > 9e15) {
      call.failed(kErrFileSeekError83);
    } else {
      position = fileSeek(file, static_cast<long long>(std::trunc(offset)), origin - 1);
      if (position < 0)
        call.failed(lastFileError() ? lastFileError() : kErrFileSeekError83);
      else
        call.succeeded();
    }
  }
  pushWideInteger(rt, position < 0 ? -1 : position);
}

void fnFerror(Runtime& rt, int) { pushWideInteger(rt, rt.programFiles.lastError); }

void fnDoserror(Runtime& rt, int) { pushWideInteger(rt, rt.programFiles.lastDosError); }

// The name as the program wrote it, or in another case when only that
// exists.
std::string existingPath(Runtime& rt) {
  return resolveCaseInsensitive(hostPath(popTextArgument(rt)));
}

void fnFile(Runtime& rt, int) { pushLogical(rt.stack, fileExists(existingPath(rt))); }

// FILESIZE(name): the size in bytes; -1 when the file cannot be opened.
void fnFilesize(Runtime& rt, int) {
  const std::string path = existingPath(rt);
  long long size = -1;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) size = st.st_size;
    close(fd);
  }
  pushWideInteger(rt, size);
}

}  // namespace

void registerFileFunctions() {
  setBuiltinByName("FOPEN", fnFopen);
  setBuiltinByName("FCREATE", fnFcreate);
  setBuiltinByName("FCLOSE", fnFclose);
  setBuiltinByName("FREAD", fnFread);
  setBuiltinByName("FWRITE", fnFwrite);
  setBuiltinByName("FGETS", fnFgets);
  setBuiltinByName("FPUTS", fnFputs);
  setBuiltinByName("FREADSTR", fnFreadstr);
  setBuiltinByName("FSEEK", fnFseek);
  setBuiltinByName("FERROR", fnFerror);
  setBuiltinByName("DOSERROR", fnDoserror);
  setBuiltinByName("FILE", fnFile);
  setBuiltinByName("FILESIZE", fnFilesize);
}

}  // namespace quorix
