// DLLSTRING, DLLINTEGER, DLLLONG and DLLDOUBLE: calls of procedures in
// shared libraries that a program names.
#pragma once

namespace quorix {

// Installs the four functions.
void registerLibraryProcedureCalls();
// Closes every library a run opened; a library stays open from its first
// call until the run ends, so that what its procedures returned or keep
// stays valid.
void closeLoadedLibraries();

}  // namespace quorix
