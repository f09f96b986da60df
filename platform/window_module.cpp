#include "platform/window_module.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "platform/shared_library.h"

namespace quorix::platform {
namespace {

struct ModuleState {
  std::unique_ptr<SharedLibrary> library;
  bool tried = false;
  std::string error;
};

// Kept open to the end of the process: the module's objects (drawing
// objects, print jobs, widgets) live until exit.
ModuleState& module() {
  static ModuleState* state = new ModuleState;
  return *state;
}

std::string executableDirectory() {
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return std::string();
  std::string dir(exe, static_cast<size_t>(n));
  return dir.substr(0, dir.find_last_of('/') + 1);
}

bool isFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The loader's text names the file it could not open; say it where not.
std::string withPath(const std::string& path, const std::string& why) {
  return why.find(path) == std::string::npos ? path + ": " + why : why;
}

}  // namespace

std::vector<std::string> windowModuleCandidates() {
  std::vector<std::string> paths;
  const std::string dir = executableDirectory();
  if (!dir.empty()) {
    paths.push_back(dir + kWindowModuleFile);
    paths.push_back(dir + "../lib/quorix/" + kWindowModuleFile);
  }
  // A linked copy of the runtime, written anywhere, finds the installed
  // module.
  const std::string installed = std::string(QUORIX_MODULE_DIR_INSTALLED) + "/" + kWindowModuleFile;
  if (std::find(paths.begin(), paths.end(), installed) == paths.end()) paths.push_back(installed);
  return paths;
}

bool loadWindowModule() {
  ModuleState& m = module();
  if (m.library) return true;
  if (m.tried) return false;
  m.tried = true;
  const std::vector<std::string> candidates = windowModuleCandidates();
  for (const std::string& path : candidates) {
    if (!isFile(path)) continue;
    std::string why;
    m.library = SharedLibrary::openPath(path, why);
    if (m.library) return true;
    // A module that is there but does not load is the one to report.
    m.error = "cannot load the window module: " + withPath(path, why);
    return false;
  }
  std::string why;
  const std::string first = candidates.empty() ? kWindowModuleFile : candidates.front();
  SharedLibrary::openPath(first, why);
  m.error = "cannot load the window module: " + withPath(first, why);
  if (candidates.size() > 1) {
    m.error += " (nor in";
    for (size_t i = 1; i < candidates.size(); ++i)
      m.error += (i == 1 ? " " : ", ") + candidates[i].substr(0, candidates[i].find_last_of('/'));
    m.error += ")";
  }
  return false;
}

bool windowModuleLoaded() { return module().library != nullptr; }

const std::string& windowModuleError() { return module().error; }

void* windowModuleEntry(const char* name, bool load) {
  if (!windowModuleLoaded() && !(load && loadWindowModule())) return nullptr;
  void* entry = module().library->procedure(name);
  if (!entry && module().error.empty())
    module().error = std::string("the window module has no entry ") + name;
  return entry;
}

}  // namespace quorix::platform
