#include "language/expression_compiler.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/dates.h"
#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "language/function_descriptors.h"
#include "language/keywords.h"
#include "language/variable_arguments.h"

namespace quorix {

namespace {

// Parentheses, arguments and subscripts may nest this deep; deeper text
// would only exhaust the machine stack.
constexpr int kNestingMax = 64;

bool isNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Integer literals: no point and strictly inside -32000..32000, or one
// digit after the point with a zero fraction and a value inside -100..100
// that is not 0 (so 5.0 is an Integer, 5.00, 0.0 and 500.0 are not).
bool integerLiteral(const char* digits, double value) {
  const char* point = std::strchr(digits, '.');
  if (!point) return value > -32000.0 && value < 32000.0;
  if (std::strlen(point + 1) > 1) return false;
  if (!(value > -100.0 && value < 100.0) || value == 0.0) return false;
  return value == static_cast<double>(static_cast<int>(value));
}

// The end of the parenthesised text that starts at `open`, just after its
// closing parenthesis; null when the line ends first. Quoted texts may
// hold parentheses.
const char* afterParentheses(const char* open) {
  int depth = 0;
  char quote = 0;
  for (const char* p = open; !isEndOfText(*p); ++p) {
    if (quote) {
      if (*p == quote) quote = 0;
    } else if (*p == '"' || *p == '\'') {
      quote = *p;
    } else if (*p == '(') {
      ++depth;
    } else if (*p == ')' && --depth == 0) {
      return p + 1;
    }
  }
  return nullptr;
}

// The OP_CALL index of the built-in function `name`, for operators that
// are another spelling of a function.
int16_t builtinImplementation(const char* name) {
  for (const FunctionDescriptor& d : kFunctionDescriptors)
    if (d.name && std::strcmp(d.name, name) == 0) return d.implementation;
  return 0;
}

}  // namespace

ExpressionCompiler::ExpressionCompiler(Tokenizer& tokens, ExpressionEmitter& out,
                                       const ValueSettings& values)
    : t_(tokens), out_(out), values_(values) {}

void ExpressionCompiler::compileExpression() {
  const KeywordContext context = t_.context();
  t_.setContext(kContextFunction);
  const int first = t_.next();
  if (first == kTokenEnd || first == kTokenCtrlZ) raiseError(kErrExpressionSyntax);
  t_.unread();
  expression();
  t_.setContext(context);
}

void ExpressionCompiler::require(bool allowed) {
  if (!allowed) raiseError(kErrTypeConflictNameOrParenthesis);
}

// expression: operand ((AND | OR) operand)*, left to right at one level.
void ExpressionCompiler::expression() {
  struct Nesting {
    explicit Nesting(int& depth) : depth_(depth) {
      if (++depth_ > kNestingMax)
        raiseErrorWithText("Expression nested too deeply", kErrExpressionTooLongOrDeep);
    }
    ~Nesting() { --depth_; }
    int& depth_;
  } nesting(depth_);
  state_ = kStateUnknown;
  operand();
  for (;;) {
    const int cls = t_.next();
    if (cls == kTokenLogicWord && (t_.value() == kLogicAnd || t_.value() == kLogicOr)) {
      const int16_t op = t_.value() == kLogicAnd ? kOpAnd : kOpOr;
      state_ = kStateUnknown;
      operand();
      out_.word(op);
      continue;
    }
    t_.unread();
    return;
  }
}

// operand: [NOT] comparison.
void ExpressionCompiler::operand() {
  if (t_.next() == kTokenLogicWord && t_.value() == kLogicNot) {
    comparison();
    out_.word(kOpNot);
    return;
  }
  t_.unread();
  comparison();
}

// comparison: substring [relop substring]; the state after the right side
// picks the typed family.
void ExpressionCompiler::comparison() {
  substring();
  if (t_.next() != kTokenRelation) {
    t_.unread();
    return;
  }
  int offset;
  switch (t_.value()) {
    case kRelGreater: offset = 0; break;
    case kRelLess: offset = 1; break;
    case kRelGreaterEqual: offset = 2; break;
    case kRelLessEqual: offset = 3; break;
    case kRelEqual: offset = 4; break;
    case kRelNotEqual: offset = 5; break;
    default: raiseError(kErrMalformedCodeOrMissing);  // IN
  }
  // "==" cannot be built from "=" without evaluating its operands twice.
  if (t_.value() == kRelEqual && t_.nextChar() == '=')
    raiseErrorWithText(
        "'==' is not supported: use SET EXACT ON with '=', or LEN(a) = LEN(b) .AND. a = b",
        kErrExpressionSyntax);
  substring();
  int16_t first;
  switch (state_) {
    case kStateCharacter: first = kOpSgt; break;
    case kStateNumeric:
    case 5: first = kOpNgt; break;
    case kStateDate: first = kOpDgt; break;
    default: first = kOpGt; break;
  }
  out_.word(static_cast<int16_t>(first + offset));
}

// substring: sum ("$" sum)*.
void ExpressionCompiler::substring() {
  sum();
  while (t_.next() == kTokenArithmetic && t_.value() == kSymDollar) {
    sum();
    out_.word(kOpContains);
  }
  t_.unread();
}

// sum: term (("+" | "-") term)*; the state after the right term picks the
// typed item.
void ExpressionCompiler::sum() {
  term();
  for (;;) {
    const int cls = t_.next();
    if (cls == kTokenArithmetic && t_.value() == kSymOpen)
      raiseError(kErrTypeConflictNameOrParenthesis);
    if (cls != kTokenArithmetic || (t_.value() != kSymPlus && t_.value() != kSymMinus)) {
      t_.unread();
      return;
    }
    const bool plus = t_.value() == kSymPlus;
    term();
    switch (state_) {
      case kStateNumeric:
      case 5: out_.word(plus ? kOpAdd : kOpSub); break;
      case kStateCharacter: out_.word(plus ? kOpConcat : kOpConcatTrim); break;
      case kStateDate:
        out_.word(plus ? kOpDateAdd : kOpDateSub);
        if (!plus) state_ = kStateNumeric;
        break;
      default: out_.word(plus ? kOpPlus : kOpMinus); break;
    }
  }
}

// term: power (("*" | "/" | "\" | "%") power)*; "%" is MOD(), whose
// remainder takes the divisor's sign.
void ExpressionCompiler::term() {
  power();
  for (;;) {
    if (t_.next() != kTokenArithmetic) break;
    if (t_.value() == kSymPercent) {
      power();
      out_.word(kOpCall);
      out_.word(builtinImplementation("MOD"));
      continue;
    }
    int16_t op;
    switch (t_.value()) {
      case kSymTimes: op = kOpMul; break;
      case kSymDivide: op = kOpDiv; break;
      case kSymBackslash: op = kOpMod; break;
      default: op = 0; break;
    }
    if (!op) break;
    power();
    out_.word(op);
  }
  t_.unread();
}

// power: unary ["^" power], right-associative.
void ExpressionCompiler::power() {
  unary();
  if (t_.next() == kTokenArithmetic && t_.value() == kSymPower) {
    power();
    out_.word(kOpPow);
    return;
  }
  t_.unread();
}

// unary: ["+" | "-"] primary; a sign before a number literal belongs to it.
void ExpressionCompiler::unary() {
  if (t_.next() == kTokenArithmetic && (t_.value() == kSymPlus || t_.value() == kSymMinus)) {
    const bool minus = t_.value() == kSymMinus;
    if (t_.next() == kTokenNumber) {
      numberLiteral(minus);
      return;
    }
    t_.unread();
    primary();
    if (minus) out_.word(kOpNeg);
    return;
  }
  t_.unread();
  primary();
}

void ExpressionCompiler::numberLiteral(bool negative) {
  require(state_ == kStateUnknown || state_ == kStateNumeric || state_ == kStateDate);
  if (state_ != kStateDate) state_ = kStateNumeric;
  double value = std::strtod(t_.text(), nullptr);
  if (negative) value = -value;
  if (integerLiteral(t_.text(), value)) {
    out_.word(kOpInt);
    out_.word(static_cast<int16_t>(value));
  } else {
    out_.number(value);
  }
}

void ExpressionCompiler::primary() {
  const int cls = t_.next();
  switch (cls) {
    case kTokenArithmetic:
      if (t_.value() != kSymOpen) break;
      expression();
      if (t_.next() != kTokenArithmetic || t_.value() != kSymClose)
        raiseError(kErrTypeConflictNameOrParenthesis);
      return;
    case kTokenString:
      require(state_ == kStateUnknown || state_ == kStateCharacter);
      out_.text(t_.text(), t_.length());
      state_ = kStateCharacter;
      return;
    case kTokenNumber: numberLiteral(false); return;
    case kTokenLogical:
      require(state_ == kStateUnknown || state_ == kStateLogical);
      out_.word(kOpLogic);
      out_.word(static_cast<int16_t>(t_.value()));
      state_ = kStateLogical;
      return;
    case kTokenDate: {
      require(state_ == kStateUnknown || state_ == kStateDate || state_ == kStateNumeric);
      int32_t day;
      if (!dateFromText(values_, t_.text(), &day)) raiseError(kErrInvalidDate);
      out_.word(kOpDate);
      out_.word(static_cast<int16_t>(day & 0xFFFF));
      out_.word(static_cast<int16_t>(static_cast<uint32_t>(day) >> 16));
      state_ = kStateDate;
      return;
    }
    case kTokenCommand:
      // "@name" is the reference to name.
      if (t_.value() != 35) break;
      if (t_.next() != kTokenIdentifier) break;
      identifier();
      return;
    case kTokenIdentifier: identifier(); return;
    case kTokenFunction: functionCall(t_.value()); return;
    case kTokenMacro: macro(t_.tokenStart()); return;
    default: break;
  }
  raiseError(kErrNotLogicalOrInvalidArgument);
}

void ExpressionCompiler::identifier() {
  char name[kTokenTextMax + 1];
  std::memcpy(name, t_.text(), static_cast<size_t>(t_.length()) + 1);
  if (t_.charAfterToken() == '&') {
    macro(t_.tokenStart());
    return;
  }
  const char next = t_.nextChar();
  if (next == '(' || next == '[') {
    subscriptsOrCall(name, next == '[');
    return;
  }
  if (!out_.nameAllowed(name)) raiseError(kErrIndexNonFieldOrPastTable);
  // An array stands for one of its elements, never for itself.
  if (out_.arrayCertainHere(name) && !out_.isReferenceArgument())
    raiseErrorWithText(
        "'" + std::string(name) + "' is an array: name an element with its subscripts",
        kErrBadSubscriptRangeOrDimensions);
  out_.variable(name);
}

// name(...) or name[...]: an array element when the name is an array, else
// a call of the program's own function.
void ExpressionCompiler::subscriptsOrCall(const char* name, bool bracket) {
  const int saved = state_;
  const int dimensions = out_.arrayDimensions(name);
  if (bracket || dimensions > 0) {
    if (dimensions == 0)
      raiseErrorWithText(std::string(name) + " is not an array", kErrTypeConflictNameOrParenthesis);
    t_.setCursor(t_.cursor() + 1);
    const char close = bracket ? ']' : ')';
    for (int i = 0; i < dimensions; ++i) {
      if (i > 0 && (t_.next() != kTokenCharacter || t_.value() != ',')) {
        raiseErrorWithText(
            std::string(name) + " takes " + std::to_string(dimensions) + " subscripts",
            kErrExpressionSyntax);
      }
      argument();
    }
    const int cls = t_.next();
    const bool closed = close == ']' ? cls == kTokenCharacter && t_.value() == ']'
                                     : cls == kTokenArithmetic && t_.value() == kSymClose;
    if (!closed) raiseError(kErrCallOrSubscriptsNotClosed);
    state_ = saved;
    out_.variable(name);
    return;
  }
  t_.setCursor(t_.cursor() + 1);
  int count = 0;
  if (t_.next() != kTokenArithmetic || t_.value() != kSymClose) {
    t_.unread();
    for (;;) {
      argument();
      ++count;
      const int cls = t_.next();
      if (cls == kTokenCharacter && t_.value() == ',') continue;
      if (cls == kTokenArithmetic && t_.value() == kSymClose) break;
      raiseError(kErrCallOrSubscriptsNotClosed);
    }
  }
  state_ = saved;
  if (!out_.userFunction(name, count))
    raiseErrorWithText(std::string(name) + "() is not a function, procedure or array",
                       kErrTypeConflictNameOrParenthesis);
}

void ExpressionCompiler::argument() {
  const int saved = state_;
  expression();
  state_ = saved;
}

// Where the function takes a variable, a lone name (with or without "@")
// is the variable itself; anything else is compiled as a value, which the
// function refuses when it runs.
void ExpressionCompiler::functionArgument(int implementation, int position) {
  if (!takesVariable(implementation, position)) {
    argument();
    return;
  }
  t_.next();
  const char* start = t_.tokenStart();
  if (t_.tokenClass() == kTokenCommand && t_.value() == 35) t_.next();
  if (t_.tokenClass() == kTokenIdentifier && t_.charAfterToken() != '&' &&
      (t_.nextChar() == ',' || t_.nextChar() == ')')) {
    out_.reference(t_.text());
    return;
  }
  t_.setCursor(start);
  argument();
}

void ExpressionCompiler::functionCall(int index) {
  const FunctionDescriptor& d = kFunctionDescriptors[index];
  const int before = state_;
  const int cls = d.resultClass;
  // A numeric result may stand where a number literal may (date
  // arithmetic), and a date where a date literal may.
  const bool fits = before == kStateUnknown || cls == kClassAny || cls == before ||
                    (cls == kStateNumeric && before == kStateDate) ||
                    (cls == kStateDate && before == kStateNumeric);
  if (!fits) raiseError(kErrTypeConflictNameOrParenthesis);
  char scratch[32];
  const char* name = functionName(index, scratch);
  t_.next();  // "(": a function name is one only when it follows
  auto isComma = [&] { return t_.tokenClass() == kTokenCharacter && t_.value() == ','; };
  auto isClose = [&] { return t_.tokenClass() == kTokenArithmetic && t_.value() == kSymClose; };
  auto missing = [&] {
    raiseErrorWithText(std::string(name) + "() needs " + std::to_string(d.fixed) +
                           (d.fixed == 1 ? " argument" : " arguments"),
                       kErrExpressionSyntax);
  };
  for (int i = 0; i < d.fixed; ++i) {
    if (i > 0) {
      t_.next();
      if (isClose()) missing();
      if (!isComma()) raiseError(kErrExpressionSyntax);
    }
    t_.next();
    if (isClose()) missing();
    t_.unread();
    functionArgument(d.implementation, i);
  }
  if (d.optional > 0) {
    int given = 0;
    for (;;) {
      t_.next();
      if (isClose()) break;
      if (given > 0 || d.fixed > 0) {
        if (!isComma()) raiseError(kErrExpressionSyntax);
        t_.next();
        // f(a, ) gives no optional argument.
        if (isClose()) break;
      }
      t_.unread();
      functionArgument(d.implementation, d.fixed + given);
      ++given;
    }
    t_.unread();
    out_.word(kOpInt);
    out_.word(static_cast<int16_t>(d.fixed + given));
  }
  out_.word(kOpCall);
  out_.word(d.implementation);
  t_.next();
  if (!isClose()) raiseError(kErrCallOrSubscriptsNotClosed);
  if (before != kStateUnknown && cls != kClassAny) {
    state_ = before == kStateDate && cls == kStateNumeric ? kStateDate : cls;
  } else {
    state_ = before;
  }
}

// A macro: the raw text from `from` up to a blank or delimiter, split at
// every "&name"; the literal parts are texts, the names variables, all
// joined and then compiled and evaluated at run time.
void ExpressionCompiler::macro(const char* from) {
  t_.setCursor(from);
  char text[kTokenTextMax + 1];
  t_.readMacroText(true, text);
  int pieces = 0;
  auto join = [&] {
    if (pieces++ > 0) out_.word(kOpConcat);
  };
  const char* literal = text;
  const char* p = text;
  while (*p) {
    if (*p != '&') {
      ++p;
      continue;
    }
    if (!isLetter(p[1])) raiseError(kErrStringOrNameExpected);
    if (p > literal) {
      out_.text(literal, static_cast<int>(p - literal));
      join();
    }
    const char* q = p + 1;
    while (isNameChar(*q)) ++q;
    std::string name(p + 1, q);
    if (*q == '.') ++q;  // a point ends the name and is dropped
    if (!out_.nameAllowed(name.c_str())) raiseError(kErrIndexNonFieldOrPastTable);
    out_.variable(name.c_str());
    join();
    p = literal = q;
  }
  if (p > literal) {
    out_.text(literal, static_cast<int>(p - literal));
    join();
  }
  // `&fn(args)`: parentheses right after the name belong to the text, as
  // written, so that the variable can name a function or an array.
  const char* open = t_.cursor();
  if (*open == '(') {
    const char* end = afterParentheses(open);
    if (!end) raiseError(kErrCallOrSubscriptsNotClosed);
    out_.text(open, static_cast<int>(end - open));
    join();
    t_.setCursor(end);
  }
  out_.word(kOpMacro);
}

}  // namespace quorix
