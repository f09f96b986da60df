// SET PROCEDURE TO file: the PROCEDUREs and FUNCTIONs of another source
// file become part of the program. The compiler reads the file when it
// compiles the program, so the program file carries them in its own
// statement area and procedure table, and nothing is looked up when the
// program runs.
#pragma once
#include <list>
#include <string>
#include <vector>

#include "compiler/compilation.h"
#include "compiler/source_text.h"

namespace quorix {

// The procedure files a program names, read before its statements are
// compiled.
struct ProcedureFiles {
  std::vector<std::string> paths;
  std::list<SourceText> sources;  // one per path; lists keep their addresses
};

// Finds the files that the SET PROCEDURE TO statements of `source` name (in
// the directory of `programPath`, names without regard to case, ".PRG" added
// when a name has none), reads each once and collects its routines into
// cx.routines, so that calls of them are checked as calls of the program's
// own. The program's own file is not read again.
ProcedureFiles collectProcedureFiles(Compilation& cx, const SourceText& source,
                                     const std::string& programPath);

// Compiles the routines of every procedure file after the program's own; a
// file's statements before its first PROCEDURE or FUNCTION are not part of
// any routine and are left out. Messages name the procedure file.
void compileProcedureFiles(Compilation& cx, const ProcedureFiles& files);

// After SET: PROCEDURE TO [file]; false, with nothing read, for another
// word. The statement itself compiles to nothing.
bool compileProcedureSet(Compilation& cx, Lexer& lexer);

}  // namespace quorix
