// Database commands given as text: each command of a sequence with the
// result it gives and where it leaves the current area.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "db/field_text.h"
#include "db/work_area.h"
#include "host/wiring.h"
#include "statements/command_text.h"
#include "statements/statement_context.h"
#include "tests/support/run_process.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

class CommandText : public ::testing::Test {
 protected:
  void SetUp() override {
    wireRuntime(rt, statements);
    dir = test::makeTempDir();
    const std::string table = dir + "/PEOPLE.DBF";
    ASSERT_EQ(createTable(rt.database, 0, table, {{"NAME", 'C', 8, 0}, {"N", 'N', 3, 0}}), 0);
    WorkArea& w = *workArea(rt.database, 0);
    for (int n = 1; n <= 3; ++n) {
      ASSERT_EQ(appendBlank(w), 0);
      putText(w.fields[0], "p", 1);
      putNumber(w.fields[1], n);
      w.changeFlags |= kRecordChanged;
    }
    ASSERT_EQ(closeTable(rt.database, 0), 0);
  }
  void TearDown() override {
    closeAllTables(rt.database);
    unwireRuntime();
    std::filesystem::remove_all(dir);
  }

  std::unique_ptr<Runtime> runtime_ = std::make_unique<Runtime>();
  Runtime& rt = *runtime_;
  StatementContext statements;
  std::string dir;
};

struct Step {
  std::string text;
  int result;
  int area;    // the current area afterwards
  int record;  // its record number afterwards; -1: no table
  int count;   // its record count; -1: no table
};

TEST_F(CommandText, EachCommandGivesItsResult) {
  const std::string use = "USE " + dir + "/people";
  const Step steps[] = {
      {"", -1, 0, -1, -1},
      {"HELLO there", -1, 0, -1, -1},
      {"APPEND", -2, 0, -1, -1},  // no table: only USE, SELECT, CLOSE, CHAIN
      {"GO TOP", -2, 0, -1, -1},
      {"CHAIN", 0, 0, -1, -1},
      {"SELECT 11", -1, 0, -1, -1},  // the engine's own area is not selectable
      {"SELECT K", -1, 0, -1, -1},
      {"SELECT 0", -1, 0, -1, -1},
      {"SELECT 12 34", -1, 0, -1, -1},
      {"SELECT 3", 0, 2, -1, -1},
      {"SELECT A", 0, 0, -1, -1},
      {use, 0, 0, 1, 3},
      {"GO BOTTOM", 0, 0, 3, 3},
      {"GO 2", 0, 0, 2, 3},
      {"GO SOMEWHERE", -1, 0, 2, 3},
      {"SKIP", 0, 0, 3, 3},
      {"SKIP -2", 0, 0, 1, 3},
      {"SKIP x", -1, 0, 1, 3},
      {"LOCATE N = 2", 0, 0, 2, 3},
      {"CONTINUE", 39, 0, 4, 3},
      {"LOCATE N > 1", 0, 0, 2, 3},
      {"CONTINUE", 0, 0, 3, 3},
      {"SEEK 1", 82, 0, 3, 3},  // no index open
      {"SET FILTER TO N = 1", -1, 0, 3, 3},
      {"REPLACE N WITH 5", 104, 0, 3, 3},
      {"APPEND", 0, 0, 4, 3},  // the new record is written at the next move
      {"GO TOP", 0, 0, 1, 4},
      {"CLOSE", 0, 0, -1, -1},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(executeCommandText(rt, s.text.c_str()), s.result) << s.text;
    EXPECT_EQ(rt.database.currentArea, s.area) << s.text;
    const WorkArea* w = workArea(rt.database, rt.database.currentArea);
    EXPECT_EQ(w ? static_cast<int>(recordInfo(w).recordNumber) : -1, s.record) << s.text;
    EXPECT_EQ(w ? static_cast<int>(w->recordCount) : -1, s.count) << s.text;
  }
}

}  // namespace
}  // namespace quorix
