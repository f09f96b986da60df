// Whether a path on disk is one the runtime has open, and whether two
// paths are one file, by device and inode: the spelling of a name (its
// case, "./", links) does not matter.
#pragma once
#include <string>

namespace quorix {

// The file at `path` is open in the file layer: a table, memo or index of
// a work area, the alternate file and the like.
bool isOpenFile(const std::string& path);

// Both paths exist and are the same file.
bool isSameFile(const std::string& a, const std::string& b);

}  // namespace quorix
