// Index keys and FOR texts compile with field checking: every name must be
// a field of the table open in the index's work area, else error 64.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "db/work_area.h"
#include "tests/expr/expression_fixture.h"
#include "tests/support/run_process.h"
#include "vm/runtime_compiler.h"

namespace quorix::test {
namespace {

class IndexExpressionTest : public ExpressionTest {
 protected:
  void SetUp() override {
    ExpressionTest::SetUp();
    dir_ = makeTempDir();
    ASSERT_EQ(createTable(rt.database, kArea, dir_ + "/KEYS.DBF",
                          {{"NAME", 'C', 10, 0}, {"QTY", 'N', 5, 0}}),
              0);
  }
  void TearDown() override {
    closeAllTables(rt.database);
    std::filesystem::remove_all(dir_);
    ExpressionTest::TearDown();
  }

  // The error compiling `text` for work area `area` raises, or 0.
  int compileError(const char* text, int area) {
    try {
      const int16_t* block = CompileIndexExpression(rt, text, area);
      EXPECT_EQ(block[0], 10);
    } catch (const ExpressionError& e) {
      return e.number;
    }
    return 0;
  }

  static constexpr int kArea = 2;
  std::string dir_;
};

TEST_F(IndexExpressionTest, NamesMustBeFieldsOfTheIndexedTable) {
  setInteger("LIMIT", 1);  // a memory variable, no field
  EXPECT_EQ(compileError("UPPER(NAME) + STR(QTY, 5)", kArea), 0);
  EXPECT_EQ(compileError("qty > 3", kArea), 0);
  EXPECT_EQ(compileError("NAME + 'x' + LIMIT", kArea), 64);
  EXPECT_EQ(compileError("PRICE", kArea), 64);
  // Another area's table does not lend its fields, and an empty area has none.
  EXPECT_EQ(compileError("NAME", 0), 64);
  // The same text compiled as a macro takes memory variables.
  EXPECT_EQ(evaluate("LIMIT + 1").text, "2");
}

}  // namespace
}  // namespace quorix::test
