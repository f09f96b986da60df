/*
 * Compiles an expression from a source line into items appended to the caller's code. The shared
 * compiler drives the parse on the lexer's own tokenizer and calls back into an emitter, which
 * turns names into slots and constants into pool entries and checks calls as the words go by.
 * Errors raised by the shared compiler are caught and reworded from the token at which it stopped.
 * The routines at the end serve calls of the program's own routines, whether made as functions or
 * with arguments passed by reference.
 */
#include "compiler/expression_compiler.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "compiler/raised_errors.h"
#include "core/error_numbers.h"
#include "core/value_settings.h"
#include "language/function_descriptors.h"

namespace quorix {
namespace {

const char* stateName(int state) {
  switch (state) {
    case kStateCharacter: return "Character";
    case kStateNumeric: return "Numeric";
    case kStateLogical: return "Logical";
    case kStateDate: return "Date";
    default: return "mixed";
  }
}

// Operand words that follow each item the shared compiler emits word by
// word (names, texts and numbers reach the emitter's own calls).
int operandWords(int code) {
  // An item that takes operands must be listed here: otherwise its operand would be taken for the
  // start of the next item, and the call check would look at the wrong words.
  switch (code) {
    case kOpInt:
    case kOpLogic:
    case kOpCall:
    case kOpVarSlot:
    case kOpArrayOf1:
    case kOpArrayOf2:
    case kOpStr:
    case kOpNum:
    case kOpOption1:
    case kOpOption2:
    case kClOption3:
    case kClArgCount: return 1;
    case kOpDate: return 2;
    default: return 0;
  }
}

// The largest argument count any descriptor with this implementation takes.
int maximumArguments(int implementation, const char** name) {
  // The result stays -1 when no matching descriptor has optional arguments, and the caller then
  // skips its check. `name` changes only when a descriptor with a larger count has a name.
  int most = -1;
  for (const FunctionDescriptor& d : kFunctionDescriptors)
    // Only a function with optional arguments gets its count pushed; for
    // the others the word before the call is an argument.
    if (d.implementation == implementation && d.optional > 0 && d.fixed + d.optional > most) {
      most = d.fixed + d.optional;
      if (d.name) *name = d.name;
    }
  return most;
}

// Follows the stream of words closely enough to know where each item starts. This holds only if
// the words of an expression pass through word(), so the other methods call it, directly or
// through item(), rather than append to the code themselves.
class CompiledEmitter : public ExpressionEmitter {
 public:
  CompiledEmitter(Compilation& cx, Lexer& lexer, Code& out) : cx_(cx), lexer_(lexer), out_(out) {}

  void word(int16_t w) override {
    // Take kOpInt 3 kOpCall n, written from offset 0: the items start at 0 and 2. When n arrives
    // at offset 3, it is the first operand of the call, and checkCall can look back at the 3.
    const size_t at = out_.words.size();
    out_.words.push_back(w);
    if (operandsLeft_ > 0) {
      --operandsLeft_;
      if (itemAt_ + 1 == at && out_.words[itemAt_] == kOpCall) checkCall(w);
      return;
    }
    previousItemAt_ = itemAt_;
    itemAt_ = at;
    operandsLeft_ = operandWords(w);
  }

  // "@name" standing alone as an argument passes the variable itself (by
  // reference); anywhere else a name is its value.
  void variable(const char* name) override {
    const int slot = cx_.program.variableSlot(name);
    if (slot < 0) fail("'" + std::string(name) + "' is not a variable name");
    if (referenceArgument()) {
      item(kOpSlotRef, slot);
      word(static_cast<int16_t>(kClReference));
      return;
    }
    item(kOpVarSlot, slot);
  }

  // The run finds out whether the name holds an array of that many
  // subscripts (a parameter, a variable of the caller).
  void undeclaredElement(const char* name, int subscripts) override {
    const int slot = cx_.program.variableSlot(name);
    if (slot < 0) fail("'" + std::string(name) + "' is not a variable name");
    // The same slot goes out twice, first in the array item for the number of subscripts and then
    // as a plain variable.
    item(subscripts == 2 ? kOpArrayOf2 : kOpArrayOf1, slot);
    item(kOpVarSlot, slot);
  }

  void reference(const char* name) override {
    const int slot = cx_.program.variableSlot(name);
    if (slot < 0) fail("'" + std::string(name) + "' is not a variable name");
    item(kOpSlotRef, slot);
  }

  void text(const char* bytes, int length) override {
    item(kOpStr, cx_.program.string(std::string(bytes, static_cast<size_t>(length))));
  }

  void number(double value) override {
    // The pool entry's index is all that the code holds, so the value is kept for
    // compileExpression to report.
    lastNumber_ = value;
    item(kOpNum, cx_.program.number(value));
  }

  int arrayDimensions(const char* name) override {
    // 0 means that no array of this name is known.
    auto it = cx_.arrays.find(canonicalName(name));
    return it == cx_.arrays.end() ? 0 : it->second;
  }

  bool isReferenceArgument() const override { return referenceArgument(); }

  bool arrayCertainHere(const char* name) override {
    return cx_.arrayDeclaredHere(canonicalName(name));
  }

  // By now the arguments have been compiled, so the tokenizer stands behind the name and the error
  // position has to be searched for. The routine must exist, be a FUNCTION and accept the count
  // before code for the call is written.
  bool userFunction(const char* name, int count) override {
    const std::string canonical = canonicalName(name);
    const Routine* r = cx_.findRoutine(canonical);
    const size_t at = nameBefore(name, lexer_.tokenizerOffset());
    if (!r)
      cx_.fail(at, "'" + std::string(name) +
                       "' is neither a built-in function nor a FUNCTION of this file");
    if (r->kind != kKindFunction)
      cx_.fail(at,
               "'" + std::string(name) + "' is a PROCEDURE and gives no value; call it with DO");
    checkArgumentCount(cx_, *r, count, at);
    Code call;
    emitRoutineLookup(cx_, call, r->kind, canonical, count);
    call.op(kClCallFunction);
    // The call is built apart and replayed through word(), which keeps the item offsets right for
    // a built-in call around it.
    for (int16_t w : call.words) word(w);
    return true;
  }

  double lastNumber() const { return lastNumber_; }

 private:
  void item(int code, int operand) {
    word(static_cast<int16_t>(code));
    word(static_cast<int16_t>(operand));
  }

  [[noreturn]] void fail(const std::string& message) const {
    cx_.fail(lexer_.tokenizerOffset(), message);
  }

  bool referenceArgument() const {
    const std::string& text = cx_.line().text;
    // Looks at the characters on both sides of the name. In "f(@x, 1)" the '@' stands before x and
    // a comma follows, so x goes by reference; in "f(@x + 1)" the '+' makes the answer false.
    size_t at = lexer_.tokenizerOffset();
    size_t before = at;
    while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\t')) --before;
    if (before == 0 || text[before - 1] != '@') return false;
    // The '@' that starts the statement is the @ command: "@ r, c SAY".
    size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) ++first;
    if (first == before - 1) return false;
    const char next = lexer_.tokenizer().nextChar();
    return next == ',' || next == ')';
  }

  // Where the call of `name` that ends before `end` starts, for messages
  // about the call (the shared compiler reports it after the arguments).
  size_t nameBefore(const char* name, size_t end) const {
    const std::string& text = cx_.line().text;
    const size_t n = std::strlen(name);
    // The search runs backwards and ignores the case of the line, but `name` itself must be in
    // upper case. With `end` behind the second call in "area(1)+area(2)", the result is 8, the
    // start of that call. If nothing matches, `end` is returned.
    for (size_t i = std::min(end, text.size()); i-- > 0;) {
      if (i + n > text.size()) continue;
      bool same = true;
      for (size_t k = 0; k < n && same; ++k)
        same = std::toupper(static_cast<unsigned char>(text[i + k])) == name[k];
      if (same) return i;
    }
    return end;
  }

  // The shared compiler leaves the number of optional arguments unchecked
  // (the function would refuse them at run time); here it is an error.
  void checkCall(int implementation) const {
    // The count is pushed as an integer item of two words directly before the call; with anything
    // else there, nothing is checked. If the most allowed is 2 and the word is 3, compilation
    // stops.
    const size_t call = itemAt_;
    if (previousItemAt_ + 2 != call || out_.words[previousItemAt_] != kOpInt) return;
    const char* name = "function";
    const int most = maximumArguments(implementation, &name);
    const int given = out_.words[previousItemAt_ + 1];
    if (most >= 0 && given > most)
      fail(std::string(name) + "() takes at most " + std::to_string(most) + " argument" +
           (most == 1 ? "" : "s") + ", not " + std::to_string(given));
  }

  Compilation& cx_;
  Lexer& lexer_;
  Code& out_;
  // At 0, the next word starts a new item.
  int operandsLeft_ = 0;
  // Offsets into the whole output, which may already hold words from before this expression. The
  // largest size_t stands for no item yet.
  size_t itemAt_ = static_cast<size_t>(-1);
  size_t previousItemAt_ = static_cast<size_t>(-1);
  double lastNumber_ = 0;
};

std::string tokenText(const Compilation& cx, const Tokenizer& t) {
  // An end token at a '|' is quoted like other tokens, since the line goes on there.
  if (t.tokenClass() == kTokenEnd && *t.tokenStart() != '|') return "end of line";
  const std::string& line = cx.line().text;
  const char* base = line.c_str();
  // Offsets come from subtracting pointers, so the tokenizer must be reading this very string and
  // not a copy.
  size_t from = static_cast<size_t>(t.tokenStart() - base);
  size_t to = static_cast<size_t>(t.cursor() - base);
  if (from > line.size()) return "end of line";
  // At least one character is shown, even for a token of no length.
  if (to <= from) to = from + 1;
  std::string raw = line.substr(from, to - from);
  while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.pop_back();
  if (raw.size() > 20) raw = raw.substr(0, 20) + "...";
  return "'" + raw + "'";
}

std::string lowerFirst(std::string s) {
  // "Missing operand" becomes "missing operand", while a word that starts with two capitals, such
  // as "STR", stays as it is.
  if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z' && !(s.size() > 1 && s[1] >= 'A' && s[1] <= 'Z'))
    s[0] = static_cast<char>(s[0] + 32);
  return s;
}

// What went wrong, from the error the shared compiler raised and the token
// it was reading.
std::string describeRaised(const Compilation& cx, const RaisedError& e, const Tokenizer& t,
                           int state) {
  const std::string at = tokenText(cx, t);
  // A real token comes back in quotes, so it cannot be mistaken for these bare words.
  const bool atEnd = at == "end of line";
  switch (e.number) {
    case kErrNotLogicalOrInvalidArgument:
      return atEnd ? "expected an expression at the end of the line"
                   : "expected an expression before " + at;
    case kErrExpressionSyntax:
      // A description given with the error is more exact than one worked out from the token, so it
      // comes first.
      if (!e.description.empty()) return lowerFirst(e.description);
      return atEnd ? "expected an expression at the end of the line"
                   : "expected an expression before " + at;
    case kErrTypeConflictNameOrParenthesis: {
      if (!e.description.empty()) return lowerFirst(e.description);
      const char* kind = nullptr;
      switch (t.tokenClass()) {
        case kTokenString: kind = "a Character constant"; break;
        case kTokenNumber: kind = "a Numeric constant"; break;
        case kTokenLogical: kind = "a Logical constant"; break;
        case kTokenDate: kind = "a Date constant"; break;
        case kTokenFunction: kind = "the value of this function"; break;
        default: break;
      }
      // A constant or function of the wrong class is named together with the class the expression
      // had so far; other tokens are reported as a missing parenthesis.
      if (kind) return std::string(kind) + " cannot stand in a " + stateName(state) + " expression";
      return "expected ')' before " + at;
    }
    case kErrCallOrSubscriptsNotClosed:
      // A comma where the call should close means that one more argument follows than the function
      // takes.
      if (t.tokenClass() == kTokenCharacter && t.value() == ',')
        return "too many arguments: expected ')' before ','";
      return "expected ')' to end the call before " + at;
    case kErrExpressionTooLongOrDeep:
      return e.description.empty() ? "expression nested too deeply" : e.description;
    case kErrUnclosedString: return "string literal is not closed on its line";
    case kErrInvalidDate: return "this date is not valid";
    case kErrStringOrNameExpected: return "the name after '&' must begin with a letter";
    case kErrMalformedCodeOrMissing:
      return t.tokenClass() == kTokenRelation ? "IN is not an operator of expressions"
                                              : "this expression cannot be compiled";
    case kErrBadSubscriptRangeOrDimensions:
      if (!e.description.empty()) return e.description;
      [[fallthrough]];
    default:
      return "this expression cannot be compiled (error " + std::to_string(e.number) + ")" +
             (e.description.empty() ? "" : ": " + e.description);
  }
}

}  // namespace

ExpressionInfo compileExpression(Compilation& cx, Lexer& lexer, Code& out) {
  // `out` may already hold earlier operands, so the test for a literal below counts from here.
  const size_t begin = out.words.size();
  Tokenizer& tokens = lexer.beginExternal();
  CompiledEmitter emitter(cx, lexer, out);
  // No SET statement has run when source is compiled: date literals are
  // read in the start-up format.
  static const ValueSettings startUpSettings;
  ExpressionCompiler compiler(tokens, emitter, startUpSettings);
  try {
    compiler.compileExpression();
  } catch (const RaisedError& e) {
    // The message needs the compiler's state and the token as they were when the error was raised,
    // so it is built before the lexer is used again.
    cx.fail(lexer.tokenizerOffset(), describeRaised(cx, e, tokens, compiler.state()));
  }
  lexer.endExternal();
  ExpressionInfo info;
  info.state = compiler.state();
  // A lone literal is exactly one item with one operand. For kOpInt the operand is the value
  // itself; for kOpNum it is a pool index, so the emitter supplies the value. A lone variable also
  // takes two words but matches neither code.
  if (out.words.size() - begin == 2) {
    if (out.words[begin] == kOpInt) {
      info.numberLiteral = true;
      info.value = out.words[begin + 1];
    } else if (out.words[begin] == kOpNum) {
      info.numberLiteral = true;
      info.value = emitter.lastNumber();
    }
  }
  return info;
}

void compileReferenceArgument(Compilation& cx, Lexer& lexer, Code& out) {
  // The argument is first read ahead as a lone name; if it turns out to be more, the lexer returns
  // here and the whole is compiled as an expression.
  const size_t start = lexer.resume();
  cx.next(lexer, kContextFunction);
  const bool at = lexer.is(kTokenCommand, 35);
  if (at) cx.next(lexer, kContextFunction);
  const char after = lexer.adjacent();
  if (lexer.tokenClass() == kTokenIdentifier && after != '&' && lexer.following() != '(' &&
      lexer.following() != '[') {
    // A negative slot is not yet an error, because the name may begin a longer expression. It is
    // reported only once the name is known to stand alone.
    const int slot = cx.program.variableSlot(lexer.text());
    const std::string raw = lexer.raw();
    cx.next(lexer, kContextFunction);
    // In "x, y" the comma shows that x is alone; in "x + 1" the '+' sends it to the expression
    // compiler.
    const bool alone = lexer.isChar(',') || lexer.atTrueEnd();
    lexer.pushBack();
    if (alone) {
      if (slot < 0) cx.fail(start, "'" + raw + "' is not a variable name");
      out.op(kOpSlotRef, slot);
      out.op(kClReference);
      return;
    }
  }
  // With '@' there is no falling back to a value.
  if (at) cx.fail(start, "'@' passes a variable by reference and needs a lone variable name");
  lexer.reset(start);
  compileExpression(cx, lexer, out);
}

void emitRoutineLookup(Compilation& cx, Code& out, int kind, const std::string& name, int count) {
  out.op(kClOption3, kind);
  out.op(kOpStr, cx.program.string(name));
  out.op(kClLookUpRoutine);
  out.op(kClArgCount, count);
}

void checkArgumentCount(Compilation& cx, const Routine& r, int count, size_t at) {
  // For a routine with 2 parameters, 3 arguments stop the compilation, while 1 argument brings a
  // warning and the call is still compiled.
  if (count > r.parameters)
    cx.fail(at, "too many arguments for '" + r.name + "': it takes " +
                    std::to_string(r.parameters) + ", not " + std::to_string(count));
  if (count < r.parameters)
    cx.warn(at, "'" + r.name + "' takes " + std::to_string(r.parameters) + " argument" +
                    (r.parameters == 1 ? "" : "s") + " but is given " + std::to_string(count) +
                    "; the call will stop with a runtime error");
}

}  // namespace quorix
