// The statement rule of the sound: PLAY.
#pragma once
#include "compiler/compilation.h"

namespace quorix {

// PLAY text: the text's notes are queued and play in the background;
// PLAY alone stops the sound.
void compilePlay(Compilation& cx, Lexer& lexer);

}  // namespace quorix
