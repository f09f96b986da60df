/*
 * Turns a library name into candidate files, place by place, and gives each to dlopen until one
 * loads. The resulting object owns the handle and closes it when destroyed, so addresses from
 * procedure must not be used after that.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>
#include <strings.h>

#include <algorithm>

#include "core/paths.h"

namespace quorix::platform {

namespace {

// Only A to Z change; other bytes pass through whatever the locale.
std::string lowerAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
  });
  return text;
}

// Keeps first-insertion order, which is the order of the attempts.
void addOnce(std::vector<std::string>& names, const std::string& name) {
  if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
    names.push_back(name);
}

// Opens one file; on failure `error` gets the loader's reason.
void* openFile(const std::string& path, std::string& error) {
  // RTLD_NOW makes unresolved functions fail here and not at their first call. RTLD_LOCAL keeps
  // the library's symbols from serving libraries loaded later.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* text = ::dlerror();
    error = text ? text : "cannot be loaded";
  }
  return handle;
}

}  // namespace

std::vector<std::string> sharedLibraryFileNames(const std::string& name) {
  std::string stem = name;
  if (stem.size() > 4 && strcasecmp(stem.c_str() + stem.size() - 4, ".dll") == 0)
    stem.resize(stem.size() - 4);
  std::vector<std::string> names;
  addOnce(names, name);
  // "MyLib.DLL" gives MyLib.DLL, libMyLib.so, MyLib.so, libmylib.so and mylib.so. A stem already
  // in lower case adds nothing in the second round.
  for (const std::string& s : {stem, lowerAscii(stem)}) {
    if (s.empty()) continue;
    addOnce(names, "lib" + s + ".so");
    addOnce(names, s + ".so");
  }
  return names;
}

std::unique_ptr<SharedLibrary> SharedLibrary::openPath(const std::string& path, std::string& why) {
  why.clear();
  // Without a slash dlopen would search the system's path.
  if (path.find('/') == std::string::npos) {
    why = path + ": not a path";
    return nullptr;
  }
  void* handle = openFile(path, why);
  return handle ? std::unique_ptr<SharedLibrary>(new SharedLibrary(handle)) : nullptr;
}

std::unique_ptr<SharedLibrary> SharedLibrary::open(const std::string& name,
                                                   const std::string& programDirectory,
                                                   std::string& why) {
  why.clear();
  if (name.empty()) {
    why = "no library named";
    return nullptr;
  }
  const size_t slash = name.rfind('/');
  // Each place to look: a directory in front of the file name, or none
  // for the system's search path.
  std::vector<std::string> places;
  std::string fileName = name;
  if (slash != std::string::npos) {
    places.push_back(name.substr(0, slash + 1));
    fileName = name.substr(slash + 1);
  } else {
    // Joined to the file name without a separator, so the directory has to end in a slash.
    if (!programDirectory.empty()) places.push_back(programDirectory);
    places.push_back(std::string());
  }
  std::string failures;
  for (const std::string& place : places) {
    for (const std::string& file : sharedLibraryFileNames(fileName)) {
      std::string path = place.empty() ? file : resolveCaseInsensitive(place + file);
      // A file that exists but does not load is worth telling about; a
      // name that is simply absent is not.
      std::string error;
      if (void* handle = openFile(path, error))
        return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle));
      // In the system's search there is no known path to check, so its failures are left out of
      // the message.
      if (!place.empty() && fileExists(path)) failures += (failures.empty() ? "" : "; ") + error;
    }
  }
  why = failures.empty() ? "library " + name + " not found"
                         : "library " + name + " cannot be loaded: " + failures;
  return nullptr;
}

// The handle is not null: the constructor is private, and both factories call it only after a
// successful dlopen.
SharedLibrary::~SharedLibrary() { ::dlclose(handle_); }

void* SharedLibrary::procedure(const std::string& name) const {
  return ::dlsym(handle_, name.c_str());
}

}  // namespace quorix::platform
