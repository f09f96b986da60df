// The xBase source compiler: one ".PRG" gives one ".FST".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorix {

// Compiles the file at `path` into program bytes. Diagnostics are written in
// the form "file:line:col: error: message", with the source line and a caret.
// Returns false when any error occurred.
bool compileSourceForRun(const std::string& path, std::vector<uint8_t>& program,
                         std::string& diagnostics);

}  // namespace quorix
