#include "tests/expr/expression_fixture.h"

#include <cstring>
#include <memory>
#include <vector>

#include "vm/display_text.h"
#include "language/expression_compiler.h"
#include "host/registration.h"
#include "core/expression_settings.h"
#include "core/errors.h"
#include "vm/dispatcher.h"
#include "vm/statement_hooks.h"
#include "vm/statement_registers.h"
#include "core/value_type.h"
#include "vm/variables.h"

namespace quorix::test {

namespace {

void throwingHook(int number) { throw ExpressionError{number}; }

// Blocks of Expression variables live as long as the test program.
std::vector<std::unique_ptr<int16_t[]>>& keptBlocks() {
  static std::vector<std::unique_ptr<int16_t[]>> blocks;
  return blocks;
}

VariableRecord* variable(const char* name) {
  VariableRecord* v = findVariableByName(name);
  return v ? v : createVariableByName(name);
}

void resetDispatcher() {
  gStack.reset();
  gDispatch.singleExpression = false;
  gDispatch.resumeStart = gDispatch.resumeIp = nullptr;
  gDispatch.statementStart = gDispatch.statementEnd = nullptr;
  gDispatch.ip = nullptr;
}

}  // namespace

void ExpressionTest::SetUp() {
  registerRuntime();
  setErrorHook(throwingHook);
  resetExpressionSettings();
  resetDispatcher();
  resetStatementCounters();
  releaseVariablesAbove(0);
}

void ExpressionTest::TearDown() {
  setErrorHook(nullptr);
  resetExpressionSettings();
  resetDispatcher();
  releaseVariablesAbove(0);
}

Outcome ExpressionTest::evaluate(const std::string& text) {
  Outcome o;
  resetDispatcher();
  resetStatementCounters();
  try {
    CompileAndRun(text.c_str());
    o.depth = gStack.depth();
    if (o.depth == 0) return o;
    o.value = peekEntry();
    o.type = typeName(o.value.type);
    o.raw = valueToText();
  } catch (const ExpressionError& e) {
    o.error = e.number;
    resetDispatcher();
    return o;
  }
  size_t first = o.raw.find_first_not_of(' ');
  o.text = first == std::string::npos ? "" : o.raw.substr(first);
  return o;
}

int ExpressionTest::errorOf(const std::string& text) { return evaluate(text).error; }

VariableRecord* ExpressionTest::setCharacter(const char* name, const char* value) {
  VariableRecord* v = variable(name);
  StackEntry e{};
  e.type = kTypeCharacter;
  e.text = value;
  assignValue(v, e, 0);
  return v;
}

VariableRecord* ExpressionTest::setInteger(const char* name, int16_t value) {
  VariableRecord* v = variable(name);
  StackEntry e{};
  e.type = kTypeInteger;
  e.integer = value;
  assignValue(v, e, 0);
  return v;
}

VariableRecord* ExpressionTest::setNumeric(const char* name, double value, int width,
                                           int decimals) {
  VariableRecord* v = variable(name);
  StackEntry e{};
  e.type = kTypeNumeric;
  e.numeric = value;
  assignValue(v, e, decimals);
  v->width = static_cast<uint16_t>(width);
  v->decimals = static_cast<uint8_t>(decimals);
  return v;
}

VariableRecord* ExpressionTest::setLogical(const char* name, bool value) {
  VariableRecord* v = variable(name);
  StackEntry e{};
  e.type = kTypeLogical;
  e.integer = value ? 1 : 0;
  assignValue(v, e, 0);
  return v;
}

VariableRecord* ExpressionTest::setDate(const char* name, int32_t day) {
  VariableRecord* v = variable(name);
  StackEntry e{};
  e.type = kTypeDate;
  e.date = day;
  assignValue(v, e, 0);
  return v;
}

VariableRecord* ExpressionTest::setExpression(const char* name, const std::string& text) {
  CodeBuffer buffer;
  compileText(text.c_str(), buffer);
  auto copy = std::make_unique<int16_t[]>(static_cast<size_t>(buffer.count) + 1);
  std::memcpy(copy.get(), buffer.words, (static_cast<size_t>(buffer.count) + 1) * 2);
  VariableRecord* v = variable(name);
  v->type = kTypeExpression;
  v->data = copy.get();
  keptBlocks().push_back(std::move(copy));
  return v;
}

}  // namespace quorix::test
