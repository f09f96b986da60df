// ADIR(mask [, array]): the files of a directory whose names match a mask
// such as "*.DBF" or "DATA/*.TXT". The mask's directory part is found as
// the engine finds paths, ignoring case, and the name part matches inside
// that directory, ignoring case too, so that the upper-case masks of
// programs find files in any case. Only regular files count. The names
// come sorted, so that a program sees the same order on every run.
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "db/path_case.h"
#include "library/builtin_functions.h"
#include "library/variable_argument.h"
#include "vm/builtin_support.h"
#include "vm/function_table.h"
#include "vm/runtime.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"

namespace quorix {
namespace {

constexpr size_t kFilesMax = 255;

std::vector<std::string> matchingFiles(std::string mask) {
  std::replace(mask.begin(), mask.end(), '\\', '/');
  const size_t slash = mask.find_last_of('/');
  const std::string pattern = slash == std::string::npos ? mask : mask.substr(slash + 1);
  std::string directory = slash == std::string::npos ? "." : mask.substr(0, slash + 1);
  if (directory != "/") directory = resolvePathCase(directory);
  if (directory.back() != '/') directory += '/';
  std::vector<std::string> names;
  if (pattern.empty()) return names;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
  if (!dir) return names;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
    struct stat info;
    if (stat((directory + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void fnAdir(Runtime& rt, int count) {
  VariableRecord* array = count >= 2 ? popArrayArgument(rt) : nullptr;
  const std::vector<std::string> names = matchingFiles(popTextArgument(rt));
  size_t found = std::min(names.size(), kFilesMax);
  if (array) {
    found = std::min<size_t>(found, arrayElementCount(*array));
    for (size_t i = 0; i < found; ++i)
      storeCharacter(rt, &arrayElements(array)[i], names[i].c_str(), names[i].size());
  }
  pushWideInteger(rt, static_cast<int64_t>(found));
}

}  // namespace

void registerFileListFunction() { setBuiltinByName("ADIR", fnAdir); }

}  // namespace quorix
