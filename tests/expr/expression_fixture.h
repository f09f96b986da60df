// In-process evaluation of expression text for the expression tests: the
// error routine's hook turns every runtime error into an ExpressionError
// before any box is shown, and each test starts from a runtime of its own
// (clean dispatcher, stack, variables and settings), wired as a run is.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "statements/statement_context.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"

namespace quorix {

struct VariableRecord;

namespace test {

struct ExpressionError {
  int number;
};

// What an expression text gave: its type name and display text, or the
// error number it raised (0 when none).
struct Outcome {
  int error = 0;
  std::string type;
  std::string text;  // display text with the leading blanks removed
  std::string raw;   // display text as shown
  StackEntry value{};
  int depth = 0;  // stack entries left by the text
};

class ExpressionTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<Runtime> runtime_ = std::make_unique<Runtime>();
  std::unique_ptr<StatementContext> statements_ = std::make_unique<StatementContext>();
  Runtime& rt = *runtime_;

  // Compiles and runs `text`, then converts its value to display text.
  Outcome evaluate(const std::string& text);
  // The error number `text` raises, or 0.
  int errorOf(const std::string& text);

  VariableRecord* setCharacter(const char* name, const char* value);
  VariableRecord* setInteger(const char* name, int16_t value);
  VariableRecord* setNumeric(const char* name, double value, int width, int decimals);
  VariableRecord* setLogical(const char* name, bool value);
  VariableRecord* setDate(const char* name, int32_t day);
  // An Expression variable holding the block that `text` compiles to.
  VariableRecord* setExpression(const char* name, const std::string& text);
};

}  // namespace test
}  // namespace quorix
