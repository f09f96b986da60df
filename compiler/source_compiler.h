// The xBase source compiler: one ".PRG" gives one ".FST".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorix {

// Compiles source text; `fileName` names it in diagnostics and gives the
// module name (its base name, upper case). Diagnostics are written in the
// form "file:line:col: error: message", with the source line and a caret.
// Returns false when any error occurred.
bool compileSource(const std::string& text, const std::string& fileName,
                   std::vector<uint8_t>& program, std::string& diagnostics);

// Compiles the file at `path` into program bytes. Program files that it
// names in DO and that exist only as source beside it (NAME.PRG) are
// compiled too and handed to the loader, so running a ".PRG" needs no
// compiled files at all. Returns false when any error occurred.
bool compileSourceForRun(const std::string& path, std::vector<uint8_t>& program,
                         std::string& diagnostics);

}  // namespace quorix
