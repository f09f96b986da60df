#include "compiler/expression_compiler.h"

#include <cctype>
#include <cstring>

#include "compiler/number_literal.h"
#include "expr/dates.h"
#include "expr/function_table.h"

namespace quorix {
namespace {

constexpr size_t kStringMax = 255;

const char* stateName(int state) {
  switch (state) {
    case kStateCharacter: return "Character";
    case kStateNumeric: return "Numeric";
    case kStateLogical: return "Logical";
    case kStateDate: return "Date";
    default: return "unknown";
  }
}

// Offset of a comparison inside its family of six items: greater, less,
// greater or equal, less or equal, equal, not equal.
int relationOffset(int relation) {
  switch (relation) {
    case kRelGreater: return 0;
    case kRelLess: return 1;
    case kRelGreaterEqual: return 2;
    case kRelLessEqual: return 3;
    case kRelEqual: return 4;
    default: return 5;
  }
}

class ExpressionCompiler {
 public:
  ExpressionCompiler(Compilation& cx, Lexer& lexer) : cx_(cx), lx_(lexer) {}

  ExpressionInfo expression(Code& out) {
    const size_t begin = out.words.size();
    state_ = kStateUnknown;
    orLevel(out);
    ExpressionInfo info;
    info.state = state_;
    const size_t n = out.words.size() - begin;
    if (n == 2 && (out.words[begin] == kOpInt || out.words[begin] == kOpNum)) {
      info.numberLiteral = true;
      info.value = lastNumber_;
    }
    return info;
  }

  void argument(Code& out, bool plainByReference, bool referenceAllowed);
  int argumentList(Code& out, bool routineCall);

 private:
  int next() { return cx_.next(lx_, kContextFunction); }
  [[noreturn]] void fail(const std::string& message) const { cx_.fail(lx_.start(), message); }
  bool isSymbol(int value) const { return lx_.is(kTokenArithmetic, value); }

  void orLevel(Code& out);
  void operand(Code& out);
  void comparison(Code& out);
  void substring(Code& out);
  void sum(Code& out);
  void term(Code& out);
  void power(Code& out);
  void unary(Code& out);
  void primary(Code& out);
  void number(Code& out, bool negative);
  void identifier(Code& out);
  void variable(Code& out, int op);
  void builtinCall(Code& out);
  void routineCall(Code& out, const std::string& name, size_t at);
  void macro(Code& out);
  void requireState(std::initializer_list<int> allowed, const char* what) const;

  Compilation& cx_;
  Lexer& lx_;
  int state_ = kStateUnknown;
  double lastNumber_ = 0;
};

void ExpressionCompiler::requireState(std::initializer_list<int> allowed, const char* what) const {
  for (int s : allowed)
    if (s == state_) return;
  fail(std::string("a ") + what + " cannot stand in a " + stateName(state_) + " expression");
}

// AND and OR have one precedence and apply left to right.
void ExpressionCompiler::orLevel(Code& out) {
  operand(out);
  for (;;) {
    next();
    if (lx_.tokenClass() != kTokenLogicWord || lx_.value() == kLogicNot) {
      lx_.pushBack();
      return;
    }
    const int op = lx_.value() == kLogicAnd ? kOpAnd : kOpOr;
    operand(out);
    out.op(op);
    state_ = kStateLogical;
  }
}

void ExpressionCompiler::operand(Code& out) {
  state_ = kStateUnknown;
  next();
  if (lx_.is(kTokenLogicWord, kLogicNot)) {
    comparison(out);
    out.op(kOpNot);
    state_ = kStateLogical;
    return;
  }
  lx_.pushBack();
  comparison(out);
}

void ExpressionCompiler::comparison(Code& out) {
  substring(out);
  next();
  if (lx_.tokenClass() != kTokenRelation) {
    lx_.pushBack();
    return;
  }
  if (lx_.value() == kRelIn) fail("IN is not an operator of expressions");
  const int relation = lx_.value();
  substring(out);
  int base;
  switch (state_) {
    case kStateCharacter: base = 49; break;
    case kStateNumeric: case 5: base = 61; break;
    case kStateDate: base = 55; break;
    default: base = kOpGt; break;
  }
  out.op(base + relationOffset(relation));
  state_ = kStateLogical;
  next();
  if (lx_.tokenClass() == kTokenRelation)
    fail("only one comparison may stand here; put the first one in parentheses");
  lx_.pushBack();
}

void ExpressionCompiler::substring(Code& out) {
  sum(out);
  for (;;) {
    next();
    if (!isSymbol(kSymDollar)) {
      lx_.pushBack();
      return;
    }
    sum(out);
    out.op(kOpContains);
    state_ = kStateLogical;
  }
}

void ExpressionCompiler::sum(Code& out) {
  term(out);
  for (;;) {
    next();
    if (!isSymbol(kSymPlus) && !isSymbol(kSymMinus)) {
      lx_.pushBack();
      return;
    }
    const bool plus = lx_.value() == kSymPlus;
    term(out);
    switch (state_) {
      case kStateNumeric: case 5: out.op(plus ? kOpAdd : kOpSub); break;
      case kStateCharacter: out.op(plus ? kOpConcat : kOpConcatTrim); break;
      case kStateDate:
        out.op(plus ? kOpDateAdd : kOpDateSub);
        if (!plus) state_ = kStateNumeric;
        break;
      default: out.op(plus ? kOpPlus : kOpMinus); break;
    }
  }
}

void ExpressionCompiler::term(Code& out) {
  power(out);
  for (;;) {
    next();
    int op;
    if (isSymbol(kSymTimes)) op = kOpMul;
    else if (isSymbol(kSymDivide)) op = kOpDiv;
    else if (isSymbol(kSymBackslash)) op = kOpMod;
    else {
      lx_.pushBack();
      return;
    }
    power(out);
    out.op(op);
  }
}

// Right-associative: 2 ^ 3 ^ 2 is 2 ^ 9.
void ExpressionCompiler::power(Code& out) {
  unary(out);
  next();
  if (!isSymbol(kSymPower)) {
    lx_.pushBack();
    return;
  }
  power(out);
  out.op(kOpPow);
}

// A sign binds tighter than "^" (-2 ^ 2 is 4); before a number it is part
// of the literal.
void ExpressionCompiler::unary(Code& out) {
  next();
  if (!isSymbol(kSymPlus) && !isSymbol(kSymMinus)) {
    lx_.pushBack();
    primary(out);
    return;
  }
  const bool minus = lx_.value() == kSymMinus;
  if (next() == kTokenNumber) {
    number(out, minus);
    return;
  }
  lx_.pushBack();
  primary(out);
  if (minus) out.op(kOpNeg);
}

void ExpressionCompiler::primary(Code& out) {
  switch (next()) {
    case kTokenArithmetic:
      if (lx_.value() == kSymOpen) {
        state_ = kStateUnknown;
        orLevel(out);
        next();
        if (!isSymbol(kSymClose)) fail("expected ')' before " + cx_.describe(lx_));
        return;
      }
      break;
    case kTokenString: {
      requireState({kStateUnknown, kStateCharacter}, "Character constant");
      if (lx_.end() - lx_.start() - 2 > kStringMax)
        fail("string constant longer than 255 characters");
      out.op(kOpStr, cx_.program.string(lx_.text()));
      state_ = kStateCharacter;
      return;
    }
    case kTokenNumber:
      number(out, false);
      return;
    case kTokenLogical:
      requireState({kStateUnknown, kStateLogical}, "Logical constant");
      out.op(kOpLogic, lx_.value());
      state_ = kStateLogical;
      return;
    case kTokenDate: {
      requireState({kStateUnknown, kStateDate, kStateNumeric}, "Date constant");
      std::string text = lx_.text();
      while (!text.empty() && text.back() == ' ') text.pop_back();
      while (!text.empty() && text.front() == ' ') text.erase(0, 1);
      int32_t day = 0;
      if (!text.empty() && !dateFromText(text.c_str(), &day))
        fail("'{" + text + "}' is not a valid date");
      out.op(kOpDate);
      out.words.push_back(static_cast<int16_t>(day & 0xFFFF));
      out.words.push_back(static_cast<int16_t>((day >> 16) & 0xFFFF));
      state_ = kStateDate;
      return;
    }
    case kTokenIdentifier:
      identifier(out);
      return;
    case kTokenFunction:
      builtinCall(out);
      return;
    case kTokenMacro:
      macro(out);
      return;
    case kTokenCommand:
      // "@name" compiles the same reference as "name".
      if (lx_.value() == 35) {
        if (next() != kTokenIdentifier) fail("expected a variable name after '@'");
        variable(out, kOpVarSlot);
        return;
      }
      break;
    case kTokenLogicWord:
      if (lx_.value() == kLogicNot)
        fail("NOT applies to a comparison and cannot be doubled; use parentheses");
      break;
    default:
      break;
  }
  if (lx_.atTrueEnd()) fail("expected an expression at the end of the line");
  fail("expected an expression before " + cx_.describe(lx_));
}

void ExpressionCompiler::number(Code& out, bool negative) {
  requireState({kStateUnknown, kStateNumeric, kStateDate}, "Numeric constant");
  NumberLiteral literal = classifyNumberLiteral(lx_.text(), negative);
  if (literal.integer) out.op(kOpInt, literal.integerValue);
  else out.op(kOpNum, cx_.program.number(literal.value));
  lastNumber_ = literal.value;
  if (state_ != kStateDate) state_ = kStateNumeric;
}

void ExpressionCompiler::identifier(Code& out) {
  // ABC&X: an identifier directly followed by a macro.
  if (lx_.adjacent() == '&' && lx_.end() + 1 < cx_.line().text.size() &&
      cx_.line().text[lx_.end() + 1] != '&') {
    macro(out);
    return;
  }
  if (lx_.following() == '(') {
    routineCall(out, lx_.text(), lx_.start());
    return;
  }
  variable(out, kOpVarSlot);
}

void ExpressionCompiler::variable(Code& out, int op) {
  int slot = cx_.program.variableSlot(lx_.text());
  if (slot < 0) fail("'" + lx_.raw() + "' is not a variable name");
  out.op(op, slot);
}

void ExpressionCompiler::builtinCall(Code& out) {
  const int index = lx_.value();
  const size_t at = lx_.start();
  const FunctionDescriptor& d = kFunctionDescriptors[index];
  const std::string name = d.name ? d.name : lx_.text();
  const int before = state_;
  if (before != kStateUnknown && d.resultClass != kClassAny && d.resultClass != before)
    fail(name + "() gives a " + stateName(d.resultClass) + " value where a " +
         stateName(before) + " one is expected");
  next();  // "(": the tokenizer only says "function" when one follows
  const int count = argumentList(out, false);
  if (count < d.fixed || count > d.fixed + d.optional) {
    std::string wanted = std::to_string(d.fixed);
    if (d.optional == 1) wanted += " or " + std::to_string(d.fixed + 1);
    else if (d.optional > 1) wanted += " to " + std::to_string(d.fixed + d.optional);
    cx_.fail(at, name + "() takes " + wanted + " argument" +
                     (d.fixed + d.optional == 1 ? "" : "s") + ", not " +
                     std::to_string(count));
  }
  if (d.optional > 0) out.op(kOpInt, count);
  out.op(kOpCall, d.implementation);
  state_ = before != kStateUnknown && d.resultClass != kClassAny ? d.resultClass : before;
}

// The arguments up to ")", each with a fresh type state. The "(" has been
// read. Routine calls take "@name" to pass a variable by reference.
int ExpressionCompiler::argumentList(Code& out, bool routineCall) {
  const int saved = state_;
  int count = 0;
  next();
  if (!isSymbol(kSymClose)) {
    lx_.pushBack();
    for (;;) {
      argument(out, false, routineCall);
      ++count;
      next();
      if (isSymbol(kSymClose)) break;
      if (!lx_.isChar(',')) fail("expected ',' or ')' before " + cx_.describe(lx_));
    }
  }
  state_ = saved;
  return count;
}

void ExpressionCompiler::argument(Code& out, bool plainByReference, bool referenceAllowed) {
  const size_t start = lx_.resume();
  next();
  const bool at = lx_.is(kTokenCommand, 35);
  if (at) {
    if (!referenceAllowed) fail("'@' passes a variable by reference, which built-in functions do not take");
    next();
  }
  if (lx_.tokenClass() == kTokenIdentifier && lx_.following() != '(' && lx_.adjacent() != '&') {
    const int slot = cx_.program.variableSlot(lx_.text());
    const std::string raw = lx_.raw();
    next();
    const bool alone = lx_.isChar(',') || isSymbol(kSymClose) || lx_.atTrueEnd();
    lx_.pushBack();
    if ((at || plainByReference) && alone) {
      if (slot < 0) cx_.fail(start, "'" + raw + "' is not a variable name");
      out.op(kOpSlotRef, slot);
      out.op(kClReference);
      return;
    }
  }
  if (at) cx_.fail(start, "'@' passes a variable by reference and needs a lone variable name");
  lx_.reset(start);
  state_ = kStateUnknown;
  orLevel(out);
}

void ExpressionCompiler::routineCall(Code& out, const std::string& name, size_t at) {
  const std::string canonical = canonicalName(name);
  const Routine* r = cx_.findRoutine(canonical);
  if (!r) cx_.fail(at, "'" + name + "' is neither a built-in function nor a FUNCTION of this file");
  if (r->kind != kKindFunction)
    cx_.fail(at, "'" + name + "' is a PROCEDURE and gives no value; call it with DO");
  next();  // "("
  const int count = argumentList(out, true);
  checkArgumentCount(cx_, *r, count, at);
  emitRoutineLookup(cx_, out, r->kind, canonical, count);
  out.op(kClCallFunction);
}

// &NAME, &NAME.TEXT, TEXT&NAME: the pieces joined into one text, which the
// run time compiles and evaluates (OP_MACRO).
void ExpressionCompiler::macro(Code& out) {
  const size_t at = lx_.start();
  const std::string text = lx_.macroTextFromToken();
  int pieces = 0;
  auto literal = [&](const std::string& s) {
    if (s.empty()) return;
    out.op(kOpStr, cx_.program.string(s));
    if (++pieces > 1) out.op(kOpConcat);
  };
  size_t i = 0;
  std::string pending;
  while (i < text.size()) {
    if (text[i] != '&') {
      pending += text[i++];
      continue;
    }
    literal(pending);
    pending.clear();
    ++i;
    if (i >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i])))
      cx_.fail(at, "the name after '&' must begin with a letter");
    size_t begin = i;
    while (i < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
      ++i;
    int slot = cx_.program.variableSlot(text.substr(begin, i - begin));
    out.op(kOpVarSlot, slot);
    if (++pieces > 1) out.op(kOpConcat);
    if (i < text.size() && text[i] == '.') ++i;  // "&NAME." ends the name
  }
  literal(pending);
  out.op(kOpMacro);
}

}  // namespace

ExpressionInfo compileExpression(Compilation& cx, Lexer& lexer, Code& out) {
  return ExpressionCompiler(cx, lexer).expression(out);
}

void compileArgument(Compilation& cx, Lexer& lexer, Code& out, bool plainByReference) {
  ExpressionCompiler(cx, lexer).argument(out, plainByReference, true);
}

void emitRoutineLookup(Compilation& cx, Code& out, int kind, const std::string& name,
                       int count) {
  out.op(kClOption3, kind);
  out.op(kOpStr, cx.program.string(name));
  out.op(kClLookUpRoutine);
  out.op(kClArgCount, count);
}

void checkArgumentCount(Compilation& cx, const Routine& r, int count, size_t at) {
  if (count > r.parameters)
    cx.fail(at, "too many arguments for '" + r.name + "': it takes " +
                    std::to_string(r.parameters) + ", not " + std::to_string(count));
  if (count < r.parameters)
    cx.warn(at, "'" + r.name + "' takes " + std::to_string(r.parameters) + " argument" +
                    (r.parameters == 1 ? "" : "s") + " but is given " + std::to_string(count) +
                    "; the call will stop with a runtime error");
}

}  // namespace quorix
