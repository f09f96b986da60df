// Building file paths: default extensions, the search directories, and
// case-insensitive matching of names on disk.
#pragma once
#include <string>

#include "core/error_numbers.h"

namespace quorix {

// The search directories, one per class of file: 0 tables, 1 indexes,
// 2 text files, 3 memory and form files, 4 programs, 5 the system directory
// (temporary files), 6 the startup directory, 7 files named without a
// default extension, 8 report forms.
constexpr int kSearchDirectories = 9;
constexpr int kSystemSearchDirectory = 5;
constexpr int kStartupSearchDirectory = 6;
// The longest file name put in front of a search directory.
constexpr size_t kSearchedNameMax = 14;

// The search directory `index` (0..8), "" when unset.
const std::string& searchDirectory(int index);
// Sets one directory: the text without leading blanks and otherwise as it
// is; other numbers are ignored.
void setSearchDirectory(int index, const std::string& dir);
// Empties every directory but the system and startup ones. Those two stay
// empty too, naming the current directory, which is the startup one until
// the program changes it: an absolute directory in front would leave deep
// directories no room in the 69 characters of the file name register.
void resetSearchDirectories();
// SET PATH TO: the prepared text into the directories of tables, indexes,
// text, memory and program files and report forms; an empty text empties
// them.
void setAllSearchDirectories(const std::string& text);
// A directory text as SET PATH and SET DEFAULT take it: leading blanks and
// tabs skipped, a separator appended, and a lone letter taken as a drive
// ("C" becomes "C:"). Empty when the text is.
std::string prepareDirectoryText(const std::string& text);

// The default directory (SET DEFAULT TO), absolute, with a trailing slash;
// "" when unset. File opening falls back to it.
const std::string& defaultDirectory();
void setDefaultDirectory(const std::string& dir);
// The path that opening `path` falls back to: the default directory
// followed by the path's file name; "" without a default directory.
std::string defaultDirectoryFallback(const std::string& path);

// Builds the path for `name`: default extension appended when the name has
// none, the search directory put in front when the name has no directory
// (such a name may have at most 14 characters, else error 84). Nothing is
// ever cut: a path longer than `maxLength` raises 84.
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
