// The files a program opened itself (FOPEN, FCREATE). Their numbers are
// file-layer numbers, but a program may use only the ones listed here, so
// it cannot read, move or close the files of its tables through a guessed
// number. The layer keeps a pointer to each file's name while it is open,
// so the names live here. The Runtime owns one; what is still open when
// the run ends is closed with it.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace quorix {

struct ProgramFiles {
  ProgramFiles() = default;
  ProgramFiles(const ProgramFiles&) = delete;
  ProgramFiles& operator=(const ProgramFiles&) = delete;
  ~ProgramFiles();

  struct Open {
    int file = -1;
    std::unique_ptr<std::string> name;  // the path the layer's entry points at
  };
  std::vector<Open> open;
  // The outcome of the last low-level file function: a runtime error number
  // and a DOS extended error code, both 0 when it succeeded.
  int lastError = 0;
  int lastDosError = 0;
};

// Opens (or with `create`, creates) `path` and lists the file; the file
// number, or -1 with the layer's last error set.
int programFileOpen(ProgramFiles& files, const std::string& path, int flags, bool create);
// Whether `file` is one of the program's files and still open (the end of
// a run closes every file of the layer; such numbers are dropped here).
bool programFileListed(ProgramFiles& files, int file);
// Closes a listed file: the layer's close result (0 when it succeeded).
int programFileClose(ProgramFiles& files, int file);
void programFilesCloseAll(ProgramFiles& files);

}  // namespace quorix
