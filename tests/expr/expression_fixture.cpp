/*
 * Implements the fixture that runs expression text against a real runtime and reports the result
 * or the error number. SetUp wires the runtime and installs a hook that throws, evaluate catches
 * what it throws, and TearDown undoes both. The setters build a stack entry and assign it to a
 * named variable, so tests can prepare names before evaluating. Compiled blocks for Expression
 * variables are kept in a static list, since the variables only point at them.
 */
#include "tests/expr/expression_fixture.h"

#include <cstring>
#include <memory>
#include <vector>

#include "core/errors.h"
#include "core/value_settings.h"
#include "core/value_type.h"
#include "host/wiring.h"
#include "vm/dispatcher.h"
#include "vm/display_text.h"
#include "vm/runtime_compiler.h"
#include "vm/statement_hooks.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"

namespace quorix::test {

namespace {

void throwingHook(int number) { throw ExpressionError{number}; }

// Blocks of Expression variables live as long as the test program.
std::vector<std::unique_ptr<int16_t[]>>& keptBlocks() {
  // Growing the vector moves the unique_ptrs, not the arrays they own, so pointers already stored
  // in variables stay valid.
  static std::vector<std::unique_ptr<int16_t[]>> blocks;
  return blocks;
}

VariableRecord* variable(Runtime& rt, const char* name) {
  // An existing record is reused, so setting a name twice replaces its value instead of adding a
  // second variable.
  VariableRecord* v = findVariableByName(rt, name);
  return v ? v : createVariableByName(rt, name);
}

void resetDispatcher(Runtime& rt) {
  // A thrown error can leave operands and statement pointers behind, and the next text must not
  // start from them.
  rt.stack.reset();
  rt.dispatch.singleExpression = false;
  rt.dispatch.resumeStart = rt.dispatch.resumeIp = nullptr;
  rt.dispatch.statementStart = rt.dispatch.statementEnd = nullptr;
  rt.dispatch.ip = nullptr;
}

}  // namespace

void ExpressionTest::SetUp() {
  wireRuntime(rt, *statements_);
  setErrorHook(throwingHook);
}

void ExpressionTest::TearDown() {
  // The hook goes first, so an error during the release cannot throw an ExpressionError out of
  // TearDown. The variables go while the runtime is still wired.
  setErrorHook(nullptr);
  releaseAllVariables(rt);
  unwireRuntime();
}

Outcome ExpressionTest::evaluate(const std::string& text) {
  Outcome o;
  resetDispatcher(rt);
  resetStatementCounters(rt);
  try {
    CompileAndRun(rt, text.c_str());
    o.depth = rt.stack.depth();
    // A text that leaves nothing on the stack is no error: type and text stay empty and depth is
    // 0.
    if (o.depth == 0) return o;
    o.value = peekEntry(rt.stack);
    o.type = typeName(o.value.type);
    o.raw = valueToText(rt);
  } catch (const ExpressionError& e) {
    // An error from valueToText lands here too, after depth, value and type were filled, so
    // callers must look at error before the other members.
    o.error = e.number;
    resetDispatcher(rt);
    return o;
  }
  size_t first = o.raw.find_first_not_of(' ');
  // A display text made only of blanks becomes empty.
  o.text = first == std::string::npos ? "" : o.raw.substr(first);
  return o;
}

int ExpressionTest::errorOf(const std::string& text) { return evaluate(text).error; }

VariableRecord* ExpressionTest::setCharacter(const char* name, const char* value) {
  VariableRecord* v = variable(rt, name);
  StackEntry e{};
  e.type = kTypeCharacter;
  e.text = value;
  assignValue(rt, v, e, 0);
  return v;
}

VariableRecord* ExpressionTest::setInteger(const char* name, int16_t value) {
  VariableRecord* v = variable(rt, name);
  StackEntry e{};
  e.type = kTypeInteger;
  e.integer = value;
  assignValue(rt, v, e, 0);
  return v;
}

VariableRecord* ExpressionTest::setNumeric(const char* name, double value, int width,
                                           int decimals) {
  VariableRecord* v = variable(rt, name);
  StackEntry e{};
  e.type = kTypeNumeric;
  e.numeric = value;
  assignValue(rt, v, e, decimals);
  // Set after the assignment, so the caller's width and decimals are the ones that stand.
  v->width = static_cast<uint16_t>(width);
  v->decimals = static_cast<uint8_t>(decimals);
  return v;
}

VariableRecord* ExpressionTest::setLogical(const char* name, bool value) {
  VariableRecord* v = variable(rt, name);
  StackEntry e{};
  e.type = kTypeLogical;
  e.integer = value ? 1 : 0;
  assignValue(rt, v, e, 0);
  return v;
}

VariableRecord* ExpressionTest::setDate(const char* name, int32_t day) {
  VariableRecord* v = variable(rt, name);
  StackEntry e{};
  e.type = kTypeDate;
  e.date = day;
  assignValue(rt, v, e, 0);
  return v;
}

VariableRecord* ExpressionTest::setExpression(const char* name, const std::string& text) {
  CodeBuffer buffer;
  compileText(rt, text.c_str(), buffer);
  // The buffer is local to this call, so the block is copied out. One word past count belongs to
  // it, and each word takes two bytes.
  auto copy = std::make_unique<int16_t[]>(static_cast<size_t>(buffer.count) + 1);
  std::memcpy(copy.get(), buffer.words, (static_cast<size_t>(buffer.count) + 1) * 2);
  VariableRecord* v = variable(rt, name);
  v->type = kTypeExpression;
  // The variable borrows the block. The move below hands ownership to keptBlocks without changing
  // the address.
  v->data = copy.get();
  keptBlocks().push_back(std::move(copy));
  return v;
}

}  // namespace quorix::test
