// Work areas as statements name them: a number 1 to 10, a letter A to J
// (PRIMARY and SECONDARY for A and B), or the alias of an open table,
// which only the run time can find.
#pragma once
#include "compiler/code.h"
#include "compiler/compilation.h"

namespace quorix {

struct AreaOperand {
  int area = -1;  // slot 0 to 9 when the program names it; -1 for an alias
  Code alias;     // pushes the alias text (for item 564) when area is -1
};

// Reads the area operand of SELECT, INTO and IN. `what` names the place
// in messages ("after SELECT").
AreaOperand compileAreaOperand(Compilation& cx, Lexer& lexer, const char* what);

// Reads an optional IN area clause. Only a number or a letter can stand
// there: the clause area is fixed in the code. Returns the slot, or -1
// when there is no IN clause.
int compileInClause(Compilation& cx, Lexer& lexer);

// Emits the items that make `a` the statement's target area.
void emitTargetArea(const AreaOperand& a, Code& out);

}  // namespace quorix
