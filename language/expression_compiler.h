// The expression compiler: one pass of recursive descent over the shared
// tokenizer, emitting expression items as soon as their operands are
// complete.
//
// The grammar is the same for text compiled at run time and for the source
// compiler; what differs is how names, texts and numbers become items, so
// that goes through an ExpressionEmitter. The run-time emitter writes into a
// 256-word code buffer in name mode: variables by name, texts inline,
// doubles inline (OP_NUMINLINE), so the code depends on nothing but the
// text.
#pragma once
#include <cstdint>
#include <string>

#include "language/tokenizer.h"

namespace quorix {

// Compile states (TypeState): the static class of the operand being
// compiled.
constexpr int kStateUnknown = -1;
constexpr int kStateCharacter = 0;
constexpr int kStateNumeric = 1;
constexpr int kStateLogical = 2;
constexpr int kStateDate = 10;

class ExpressionEmitter {
 public:
  virtual ~ExpressionEmitter() = default;
  // Appends one item code or operand word.
  virtual void word(int16_t w) = 0;
  // A variable reference (after any array subscripts).
  virtual void variable(const char* name) = 0;
  // The variable itself, where a function takes a variable (see
  // variable_arguments.h).
  virtual void reference(const char* name) = 0;
  // A Character constant.
  virtual void text(const char* bytes, int length) = 0;
  // A Numeric constant that is not an Integer.
  virtual void number(double value) = 0;
  // Number of subscripts an array of this name takes (1 or 2), or 0 when
  // the name is no array.
  virtual int arrayDimensions(const char* name) = 0;
  // name[...] with `subscripts` subscripts (1 or 2) already emitted, where
  // the name is no array known here. Only the run can tell what it holds
  // then; by default that is an error.
  virtual void undeclaredElement(const char* name, int subscripts);
  // True when a bare `name` certainly means the whole array here, so that
  // naming it without subscripts is an error before the run. Variables are
  // scoped at run time, so a compiler only knows this where the array is
  // declared.
  virtual bool arrayCertainHere(const char* name) { return arrayDimensions(name) > 0; }
  // True when the name just read is "@name" standing alone as an argument,
  // which passes the variable itself, an array whole.
  virtual bool isReferenceArgument() const { return false; }
  // Emits a call of the program's own function `name` whose `count`
  // arguments are already emitted; false when there is no such function.
  virtual bool userFunction(const char* name, int count) = 0;
  // True when `name` may be compiled (field checking).
  virtual bool nameAllowed(const char*) { return true; }
};

struct ValueSettings;

class ExpressionCompiler {
 public:
  // Date literals are read in the date format of `values`.
  ExpressionCompiler(Tokenizer& tokens, ExpressionEmitter& out, const ValueSettings& values);
  // Compiles one expression from the next token on; the token that ends it
  // is left pushed back (Tokenizer::rewind reads it again in another
  // keyword context). Error 109 when there is no expression at all.
  void compileExpression();
  // The compile state after the last expression.
  int state() const { return state_; }

 private:
  void expression();
  void operand();
  void comparison();
  void substring();
  void sum();
  void term();
  void power();
  void unary();
  void primary();
  void numberLiteral(bool negative);
  void identifier();
  void subscriptsOrCall(const char* name, bool bracket);
  int subscripts(const char* name, bool bracket, int expected);
  void functionCall(int index);
  void argument();
  void functionArgument(int implementation, int position);
  void macro(const char* from);
  void require(bool allowed);

  Tokenizer& t_;
  ExpressionEmitter& out_;
  const ValueSettings& values_;
  int state_ = kStateUnknown;
  int depth_ = 0;
};

}  // namespace quorix
