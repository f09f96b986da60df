// Building file paths: default extensions, the search directories, and
// case-insensitive matching of names on disk.
#pragma once
#include <string>

#include "core/error_numbers.h"

namespace quorix {

constexpr int kSearchDirectories = 10;

// The search directory `index` (0..9), "" when unset.
const std::string& searchDirectory(int index);
void setSearchDirectory(int index, const std::string& dir);

// Builds the path for `name`: default extension appended when the name has
// none, the search directory put in front when the name has no directory.
// The result is cut-free: a path longer than `maxLength` raises 84.
std::string buildPath(const std::string& name, const char* defaultExtension, int directory,
                      size_t maxLength = 69);

// The existing file whose name matches `path` ignoring case (each component),
// or `path` itself when none matches.
std::string resolveCaseInsensitive(const std::string& path);

bool fileExists(const std::string& path);

// A file name as a program gives it to a function (FOPEN, MEMOREAD ...),
// made a path of this system: trailing blanks dropped, backslashes made
// slashes, a drive prefix dropped. Unlike buildPath the case is kept.
std::string hostPath(const std::string& name);

// File-name helpers shared across the runtime: the name without directory
// and extension, and the ASCII upper-casing used for all paths.
std::string fileBaseName(const std::string& path);
std::string upperAscii(std::string text);

// The program's installed data directory (where "ERR.DAT" lives).
std::string systemDirectory();
// The directory the program was started in.
std::string startupDirectory();
// The compiled-program directory: where DO looks for program files.
std::string programDirectory();
void setProgramDirectory(const std::string& dir);

}  // namespace quorix
