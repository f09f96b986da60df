// The program-name field: a 66-byte text in the executable's data. The
// generic runtime holds the marker ".@@$$$@@."; a linked copy of the runtime
// has the name of its built-in program file written over it.
#pragma once
#include <string>

namespace quorix {

constexpr int kProgramNameField = 66;

// True when the field holds a built-in program name.
bool hasBuiltInProgram();
std::string builtInProgramName();
// After the program is chosen the field holds its base name.
void setProgramNameField(const std::string& baseName);

// The whole field of an unlinked runtime (the marker, blanks, the closing
// zero), made at run time: the executable holds no other copy of it, so a
// search of the file finds the field alone.
std::string unlinkedFieldPattern();

// The application name other programs see (initially "ZARVON").
const std::string& applicationName();
void setApplicationName(const std::string& name);

}  // namespace quorix
