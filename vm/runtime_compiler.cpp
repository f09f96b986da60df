// The run-time side of the expression compiler: name-mode emission into a
// code buffer, CompileAndRun for macros and the index-key compilation.
#include "vm/runtime_compiler.h"

#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/value_type.h"
#include "language/expression_compiler.h"
#include "vm/dispatcher.h"
#include "vm/evaluate_block.h"
#include "vm/program_image.h"
#include "vm/runtime.h"
#include "vm/variables.h"

namespace quorix {

namespace {

// A longer chain of references is a cycle.
constexpr int kPointerHops = 64;

class RuntimeEmitter : public ExpressionEmitter {
 public:
  RuntimeEmitter(Runtime& rt, CodeBuffer& buffer, int fieldArea)
      : rt_(rt), b_(buffer), fieldArea_(fieldArea) {}

  void word(int16_t w) override {
    room(1);
    b_.words[b_.count++] = w;
  }

  void variable(const char* name) override {
    word(kOpVarName);
    inlineBytes(name, static_cast<int>(std::strlen(name)));
  }

  void reference(const char* name) override {
    word(kOpName);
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
    VariableRecord* v = findVariableByName(rt_, name);
    // A parameter that references the caller's array names its elements.
    for (int hops = 0; v && v->type == kTypePointer && v->data && hops < kPointerHops; ++hops)
      v = static_cast<VariableRecord*>(v->data);
    if (!v || v->type != kTypeArray) return 0;
    return v->decimals > 0 ? 2 : 1;
  }

  // name(args) for a routine of the loaded program: the name is looked up
  // again when the call runs (item 577), the argument count is announced
  // (item 529) and the routine runs as a nested call (item 576).
  bool userFunction(const char* name, int count) override {
    if (!rt_.program) return false;
    for (const ProcedureRecord& p : rt_.program->procedures) {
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
    return fieldArea_ < 0 || rt_.workAreas.findField(rt_, fieldArea_, name) != nullptr;
  }

 private:
  // Every item must leave room for the end word.
  void room(int words) const {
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

  Runtime& rt_;
  CodeBuffer& b_;
  int fieldArea_;  // -1: no field checking
};

class MacroLevel {
 public:
  explicit MacroLevel(MacroBuffers& macros) : macros_(macros) {
    if (macros_.depth >= kMacroDepthMax)
      raiseErrorWithText("Macros nested too deeply", kErrExpressionTooLongOrDeep);
    ++macros_.depth;
  }
  ~MacroLevel() { --macros_.depth; }
  MacroLevel(const MacroLevel&) = delete;
  MacroLevel& operator=(const MacroLevel&) = delete;

 private:
  MacroBuffers& macros_;
};

}  // namespace

void compileText(Runtime& rt, const char* text, CodeBuffer& buffer, int fieldArea) {
  buffer.count = 2;
  Tokenizer tokens;
  tokens.setSource(text);
  RuntimeEmitter emitter(rt, buffer, fieldArea);
  ExpressionCompiler compiler(tokens, emitter, rt.values);
  compiler.compileExpression();
  const int end = tokens.next();
  if (end != kTokenEnd && end != kTokenCtrlZ)
    raiseErrorWithText(std::string("Unexpected \"") + tokens.text() + "\" after the expression",
                       kErrNotLogicalOrInvalidArgument);
  // Block completion: the count word covers the items and the end word.
  buffer.words[0] = 10;
  buffer.words[1] = static_cast<int16_t>(buffer.count - 1);
  buffer.words[buffer.count] = kEndWord;
}

void CompileAndRun(Runtime& rt, const char* text) {
  MacroLevel level(rt.macros);  // levels 1 and up
  CodeBuffer& buffer = rt.macros.levels[rt.macros.depth];
  compileText(rt, text, buffer);
  EvaluateBlock(rt, buffer.words);
}

const int16_t* CompileIndexExpression(Runtime& rt, const char* text, int area) {
  // Level 0 is never a running macro's buffer.
  CodeBuffer& buffer = rt.macros.levels[0];
  compileText(rt, text, buffer, area);
  return buffer.words;
}

}  // namespace quorix
