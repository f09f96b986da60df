// The run-time side of the expression compiler: name-mode emission into a
// code buffer, CompileAndRun for macros and the index-key compilation.
#include <cstring>
#include <string>

#include "vm/evaluate_block.h"
#include "language/expression_compiler.h"
#include "core/errors.h"
#include "vm/dispatcher.h"
#include "vm/program_image.h"
#include "core/value_type.h"
#include "vm/variables.h"
#include "core/error_numbers.h"
#include "core/instruction_set.h"

namespace quorix {

namespace {

// Macros may nest this deep; each level has a code buffer of its own so
// that an inner macro never overwrites code that is still running.
constexpr int kMacroDepthMax = 16;

bool (*gIsField)(const char*) = nullptr;

class RuntimeEmitter : public ExpressionEmitter {
 public:
  RuntimeEmitter(CodeBuffer& buffer, bool fieldChecking)
      : b_(buffer), fieldChecking_(fieldChecking) {}

  void word(int16_t w) override {
    room(1);
    b_.words[b_.count++] = w;
  }

  void variable(const char* name) override {
    word(kOpVarName);
    inlineBytes(name, static_cast<int>(std::strlen(name)));
  }

  void text(const char* bytes, int length) override {
    word(kOpText);
    inlineBytes(bytes, length);
  }

  void number(double value) override {
    room(5);
    b_.words[b_.count++] = kOpNumInline;
    std::memcpy(&b_.words[b_.count], &value, sizeof value);
    b_.count += 4;
  }

  int arrayDimensions(const char* name) override {
    VariableRecord* v = findVariableByName(name);
    if (!v || v->type != kTypeArray) return 0;
    return v->decimals > 0 ? 2 : 1;
  }

  // name(args) for a routine of the loaded program: the name is looked up
  // again when the call runs (item 577), the argument count is announced
  // (item 529) and the routine runs as a nested call (item 576).
  bool userFunction(const char* name, int count) override {
    if (!gProgram) return false;
    for (const ProcedureRecord& p : gProgram->procedures) {
      if (p.entry == 0 || std::strcmp(p.name, name) != 0) continue;
      text(name, static_cast<int>(std::strlen(name)));
      word(kClOption3);
      word(static_cast<int16_t>(p.kind));
      word(kClLookUpRoutine);
      word(kClArgCount);
      word(static_cast<int16_t>(count));
      word(kClCallFunction);
      return true;
    }
    return false;
  }

  bool nameAllowed(const char* name) override {
    return !fieldChecking_ || (gIsField && gIsField(name));
  }

 private:
  // Every item must leave room for the end word.
  void room(int words) {
    if (b_.count + words > kCodeBufferWords - 1) raiseError(kErrExpressionTooLongOrDeep);
  }

  void inlineBytes(const char* bytes, int length) {
    const int words = (length + 2) / 2;
    room(words);
    char* to = reinterpret_cast<char*>(&b_.words[b_.count]);
    std::memset(to, 0, static_cast<size_t>(words) * 2);
    std::memcpy(to, bytes, static_cast<size_t>(length));
    b_.count += words;
  }

  CodeBuffer& b_;
  bool fieldChecking_;
};

CodeBuffer gLevels[kMacroDepthMax + 1];
int gMacroDepth = 0;

class MacroLevel {
 public:
  MacroLevel() {
    if (gMacroDepth >= kMacroDepthMax)
      raiseErrorWithText("Macros nested too deeply", kErrExpressionTooLongOrDeep);
    ++gMacroDepth;
  }
  ~MacroLevel() { --gMacroDepth; }
  MacroLevel(const MacroLevel&) = delete;
  MacroLevel& operator=(const MacroLevel&) = delete;
};

}  // namespace

void setFieldChecker(bool (*isField)(const char* name)) { gIsField = isField; }

void compileText(const char* text, CodeBuffer& buffer, bool fieldChecking) {
  buffer.count = 2;
  Tokenizer tokens;
  tokens.setSource(text);
  RuntimeEmitter emitter(buffer, fieldChecking);
  ExpressionCompiler compiler(tokens, emitter);
  compiler.compileExpression();
  const int end = tokens.next();
  if (end != kTokenEnd && end != kTokenCtrlZ)
    raiseErrorWithText(std::string("Unexpected \"") + tokens.text() +
                           "\" after the expression",
                       kErrNotLogicalOrInvalidArgument);
  // Block completion: the count word covers the items and the end word.
  buffer.words[0] = 10;
  buffer.words[1] = static_cast<int16_t>(buffer.count - 1);
  buffer.words[buffer.count] = kEndWord;
}

void CompileAndRun(const char* text) {
  MacroLevel level;  // levels 1 and up
  CodeBuffer& buffer = gLevels[gMacroDepth];
  compileText(text, buffer);
  EvaluateBlock(buffer.words);
}

const int16_t* CompileIndexExpression(const char* text) {
  // Level 0 is never a running macro's buffer.
  CodeBuffer& buffer = gLevels[0];
  compileText(text, buffer, true);
  return buffer.words;
}

}  // namespace quorix
