// Shared pieces of the engine tests: a scratch directory per test, table
// building, field access by name, and a stand-in for the expression
// evaluator that understands a few tiny blocks.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/value_settings.h"
#include "db/compiled_block.h"
#include "db/database.h"
#include "db/work_area.h"

namespace quorix::dbtest {

std::string makeScratchDir();
void removeTree(const std::string& dir);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
long long sizeOf(const std::string& path);

VariableRecord& field(WorkArea& w, const char* name);
std::string trimmed(const std::string& s);

// Stores through the engine's conversions; fails the test on an error.
void put(WorkArea& w, const char* name, double number);
void put(WorkArea& w, const char* name, const std::string& text);
void putLogical(WorkArea& w, const char* name, bool value);
void putDate(WorkArea& w, const char* name, int32_t dayNumber);
std::string memoText(WorkArea& w, const char* name);

// Blocks the test evaluator understands: [10][n][op][field][operand][-2].
enum TestOp : int16_t {
  kOpFieldValue = 1,   // the field's value (Numeric or Character)
  kOpFieldEquals = 2,  // Numeric field == operand
  kOpFieldEven = 3,    // Numeric field is even
};
CompiledBlock testBlock(TestOp op, int fieldIndex, int operand = 0);
void installTestEvaluator(Database& db);

// Runs `body` in a child process (as an unprivileged user when we are
// root, so that file permissions apply); the test fails when the child
// reports a failure or dies.
void runInChild(const std::function<bool(std::string& why)>& body, bool dropPrivileges);

// Runs a shell command; its exit status (as pclose gives it) and its
// output, standard error included.
struct CommandOutput {
  int status = -1;
  std::string text;
};
CommandOutput runCommand(const std::string& command);

// A database of its own for each test, with the test evaluator.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  // Creates NAME.DBF in slot 0 with the fields and leaves it open.
  WorkArea& create(const std::string& name, const std::vector<FieldSpec>& f, int slot = 0);
  WorkArea& open(const std::string& name, int slot = 0);
  std::string dir_;
  ValueSettings values_;
  Database db_{values_};
};

}  // namespace quorix::dbtest
