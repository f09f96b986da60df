// The statement rules that rewrite the current table or make a new one:
// INSERT, PACK, ZAP, COPY STRUCTURE [EXTENDED] and CREATE FROM.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

void compileInsert(Compilation& cx, Lexer& lexer);
void compilePack(Compilation& cx, Lexer& lexer);
void compileZap(Compilation& cx, Lexer& lexer);
void compileCreate(Compilation& cx, Lexer& lexer);
// After COPY STRUCTURE: [EXTENDED] TO name [FIELDS list].
void compileCopyStructure(Compilation& cx, Lexer& lexer);

}  // namespace quorix
