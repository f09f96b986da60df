// The run-time side of the expression compiler: text compiled while a
// program runs (macros, index keys), in name mode into a code buffer.
#pragma once
#include <cstdint>

namespace quorix {

struct Runtime;

constexpr int kCodeBufferWords = 256;

// The run-time compiler's output: [10][length][items][-2].
struct CodeBuffer {
  int16_t words[kCodeBufferWords];
  int count = 2;  // words used, the two header words included
};

// Macros may nest this deep; each level has a code buffer of its own so
// that an inner macro never overwrites code that is still running. Level 0
// is for index expressions, which never run as a macro.
constexpr int kMacroDepthMax = 16;

struct MacroBuffers {
  CodeBuffer levels[kMacroDepthMax + 1];
  int depth = 0;
};

// Compiles `text` in name mode into `buffer` as a finished block. With
// `fieldArea` 0..10, every name must be a field of the table open in that
// work area (error 64); -1 compiles any name.
void compileText(Runtime& rt, const char* text, CodeBuffer& buffer, int fieldArea = -1);

// OP_MACRO: compiles `text` and evaluates it, leaving its value on the
// stack. Every nesting level compiles into a buffer of its own.
void CompileAndRun(Runtime& rt, const char* text);

// Compiles an index key or FOR text for the table open in work area
// `area`: every name must be one of its fields (error 64). The block stays
// valid until the next compilation and must be copied out.
const int16_t* CompileIndexExpression(Runtime& rt, const char* text, int area);

}  // namespace quorix
