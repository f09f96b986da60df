#include "compiler/source_compiler.h"

namespace quorix {

// The statement compiler is not in this build yet; say so plainly.
bool compileSourceForRun(const std::string& path, std::vector<uint8_t>&,
                         std::string& diagnostics) {
  diagnostics = path + ":1:1: error: the source compiler is not available in this build\n";
  return false;
}

}  // namespace quorix
