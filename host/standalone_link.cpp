/*
 * Makes a stand-alone executable by copying the running one and writing a program's file name into
 * the copy's name field. The request is checked first, then the executable is read into memory,
 * patched there and written out through a temporary file, so an existing output stays whole until
 * the final rename. Each step reports its own failure on stderr, and the first one ends the link.
 */
#include "host/standalone_link.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "host/program_name.h"

namespace quorix {
namespace {

constexpr int16_t kProgramKind = -1000;
constexpr int16_t kUnlinkableKind = -2000;

int refuse(const std::string& what) {
  std::cerr << "quorix: " << what << "\n";
  return 1;
}

std::string errorTextOf(int number) {
  errorText(number);
  return errorMessage();
}

bool readWhole(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The kind word at the start of a program file; 0 when it cannot be read.
int checkProgram(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return refuse(path + ": " + std::strerror(errno));
  unsigned char word[2];
  if (!in.read(reinterpret_cast<char*>(word), 2)) return refuse(path + ": not a program file");
  // The word is stored low byte first and is signed: the bytes 18 FC (hex) give 0xFC18, 64536,
  // which the cast turns into -1000.
  const int16_t kind = static_cast<int16_t>(word[0] | (word[1] << 8));
  if (kind == kUnlinkableKind) return refuse(path + ": " + errorTextOf(kErrProgramNotLinked));
  if (kind != kProgramKind) return refuse(path + ": " + errorTextOf(kErrNotLinkable));
  return 0;
}

// Backslash and colon count as separators too: "C:\APPS\MENU.FST" gives "MENU.FST". A path ending
// in a separator gives "", which linkStandalone() refuses.
std::string nameWithoutDirectory(const std::string& path) {
  const size_t slash = path.find_last_of("/\\:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string directoryOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// write() may take only part of the bytes, so the loop goes on from where it stopped. An
// interrupted call is repeated; a result of 0 counts as failure, since repeating it might never
// end.
bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Executable for everyone the umask lets read it, as a compiler's output.
mode_t executableMode() {
  // The mask can only be read by setting it, so the second call puts it back. A mask of 022 gives
  // mode 0755.
  const mode_t mask = umask(0);
  umask(mask);
  return 0777 & ~mask;
}

int writeExecutable(const std::string& output, const std::string& bytes) {
  // The temporary file lies beside the output because rename() cannot cross file systems:
  // "bin/app" is first written as "bin/.app." plus six characters that mkstemp() fills in.
  std::string temp = directoryOf(output) + "." + nameWithoutDirectory(output) + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return refuse(output + ": " + std::strerror(errno));
  // mkstemp() gives the owner alone access, hence the fchmod(); the fsync() puts the data on disk
  // before the rename makes it visible under the final name.
  const bool written = writeAll(fd, bytes) && fchmod(fd, executableMode()) == 0 && fsync(fd) == 0;
  // Saved now, because close() and unlink() may change errno.
  const int writeError = errno;
  if (close(fd) != 0 || !written) {
    unlink(temp.c_str());
    return refuse(output + ": " + std::strerror(written ? errno : writeError));
  }
  if (rename(temp.c_str(), output.c_str()) != 0) {
    const int renameError = errno;
    unlink(temp.c_str());
    return refuse(output + ": " + std::strerror(renameError));
  }
  return 0;
}

}  // namespace

bool patchProgramName(std::string& runtime, const std::string& name, std::string& why) {
  const std::string field = unlinkedFieldPattern();
  const size_t at = runtime.find(field);
  if (at == std::string::npos) {
    why = "the runtime has no unlinked program-name field (is it a linked copy?)";
    return false;
  }
  if (runtime.find(field, at + 1) != std::string::npos) {
    why = "the runtime holds more than one program-name field";
    return false;
  }
  // The name and its zero; the rest of the field stays as it was.
  runtime.replace(at, name.size() + 1, name.c_str(), name.size() + 1);
  // As many bytes go in as come out, so the executable keeps its size and offsets. Marker
  // characters left after a short name do no harm: fieldText() stops at the zero. The caller must
  // have limited the name to 65 characters.
  return true;
}

int linkStandalone(const LinkRequest& request) {
  if (int status = checkProgram(request.program)) return status;
  // The field holds the name and its zero, and a name starting with "."
  // would read as no name at all.
  const std::string name = nameWithoutDirectory(request.program);
  if (name.empty() || name[0] == '.' || name.size() > static_cast<size_t>(kProgramNameField - 1))
    return refuse(request.program + ": the program's file name must have 1 to " +
                  std::to_string(kProgramNameField - 1) + " characters and not start with \".\"");
  std::string output = request.output;
  if (output.empty()) {
    output = name;
    // Cuts at the first dot, not the last: "menu.v2.fst" gives "menu". The name cannot start with
    // a dot, so something is left.
    const size_t dot = output.find('.');
    if (dot != std::string::npos) output.resize(dot);
  }
  struct stat st;
  // lstat() does not follow links, so even a symbolic link to nothing counts as an existing
  // output.
  if (!request.replace && lstat(output.c_str(), &st) == 0)
    return refuse(output + " exists (--force replaces it)");
  std::string runtime;
  if (!readWhole("/proc/self/exe", runtime))
    return refuse(std::string("cannot read the runtime's own executable: ") + std::strerror(errno));
  std::string why;
  if (!patchProgramName(runtime, name, why)) return refuse(why);
  std::cout << "Linking " << request.program << "..." << std::endl;
  if (int status = writeExecutable(output, runtime)) return status;
  std::cout << output << " runs " << name << std::endl;
  return 0;
}

}  // namespace quorix
