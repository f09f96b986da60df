// The first pass: the PROCEDUREs and FUNCTIONs of a file and the number of
// parameters each declares, so calls can be checked before the routine's
// own text has been compiled.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

// Fills cx.routines. The first definition of a name wins; the second pass
// reports any other.
void collectRoutines(Compilation& cx, const SourceText& source);

}  // namespace quorix
