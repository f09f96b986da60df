// Shared libraries that a program names for its procedure calls. This is
// the one place that opens them; a library stays open for as long as its
// object lives.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace quorix::platform {

class SharedLibrary {
 public:
  // Opens the library a program names. A name with a directory is tried in
  // that directory only; a bare name first in `programDirectory` (its file
  // names matched ignoring case) and then on the system's search path. In
  // each place the name is tried as given, then as libNAME.so and NAME.so,
  // NAME being the name without a ".DLL" ending (in any case) and also in
  // lower case. Null when none opens; `why` then says what was tried.
  static std::unique_ptr<SharedLibrary> open(const std::string& name,
                                             const std::string& programDirectory, std::string& why);
  // Opens exactly the file `path`, which names its directory (the runtime's
  // own modules); null with the loader's reason in `why` when it does not
  // load.
  static std::unique_ptr<SharedLibrary> openPath(const std::string& path, std::string& why);
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The address of the exported procedure `name`, null when there is none.
  void* procedure(const std::string& name) const;

 private:
  explicit SharedLibrary(void* handle) : handle_(handle) {}
  void* handle_;
};

// The file names tried for `name` within one directory, in order (no
// duplicates).
std::vector<std::string> sharedLibraryFileNames(const std::string& name);

}  // namespace quorix::platform
