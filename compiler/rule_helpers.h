// Small pieces that many statement rules share.
#pragma once
#include <string>

#include "compiler/code.h"
#include "compiler/compilation.h"

namespace quorix {

// Emits a statement made of one opcode.
void emitOpcode(Compilation& cx, int opcode);

// Fails at the next word: `what` followed by it "is not supported by this
// compiler yet".
[[noreturn]] void notSupported(Compilation& cx, Lexer& lexer, const std::string& what);

// Takes the clause keyword `code` (spelled `word` in the message), or fails
// with "expected WORD after AFTER before ...".
void expectClause(Compilation& cx, Lexer& lexer, int code, const char* word, const char* after);

// Takes a "," when one comes next; false, with nothing taken, otherwise.
bool nextIsComma(Compilation& cx, Lexer& lexer);

// A field of a FIELDS list: NAME or ALIAS->NAME, emitted as a slot
// reference.
void compileFieldReference(Compilation& cx, Lexer& lexer, Code& out);

// The rest of the statement as written, up to a "|" or an "&&" comment,
// without the blanks around it.
std::string restOfStatement(Compilation& cx, Lexer& lexer);

}  // namespace quorix
