// SET PATH TO, SET DEFAULT TO (SET DIRECTORY TO) and CD: the search
// directories, the default directory and the current directory.
#pragma once

namespace quorix {

// Installs opcodes 141, 146 and 191.
void registerDirectoryStatements();

}  // namespace quorix
