// Operand text with `&name` in it, as old programs wrote file names and
// index keys (`USE &file`, `INDEX ON &key TO x`, `COPY TO &dir.out`): the
// text is put together when the statement runs, from the written pieces
// and the value of each named variable (a point right after the name ends
// it).
#pragma once
#include <string>

#include "compiler/code.h"
#include "compiler/compilation.h"

namespace quorix {

// True when text[at, end) holds `&` and a letter outside quotes.
bool holdsMacro(const std::string& text, size_t at, size_t end);
// Appends the items that push text[at, end) with its macros replaced, as
// one Character value; at and end index the current line.
void compileMacroText(Compilation& cx, size_t at, size_t end, Code& out);

}  // namespace quorix
