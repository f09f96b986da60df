// The instruction set's table against the runtime and the listing tools.
// quorixc writes any code of the table (by name in a listing), so every
// statement and item of it must run in the runtime, or its row must say
// that it does not run yet; and a row that says so must not have a handler.
#include <gtest/gtest.h>
#include <memory>

#include <cstring>
#include <set>
#include <string>

#include "compiler/item_table.h"
#include "core/instruction_set.h"
#include "host/wiring.h"
#include "language/item_codes.h"
#include "statements/statement_context.h"
#include "vm/clause_items.h"
#include "vm/dispatcher.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

enum class Kind { kItem, kReservedItem, kStatement, kClause, kSpareClause };

struct Row {
  int code;
  const char* listing;  // null for the codes listings show as numbers
  Kind kind;
};

constexpr Row kRows[] = {
// clang-format off
#define QUORIX_ITEM(code, name, listing, operands) {kOp##name, listing, Kind::kItem},
#define QUORIX_RESERVED_ITEM(code, name) {kOp##name, nullptr, Kind::kReservedItem},
#define QUORIX_STATEMENT(code, name, message, availability) {kStmt##name, nullptr, Kind::kStatement},
#define QUORIX_CLAUSE(code, name, listing, operands) {kCl##name, listing, Kind::kClause},
#define QUORIX_SPARE_CLAUSE(code, name) {kCl##name, nullptr, Kind::kSpareClause},
#include "core/instruction_set.def"
    // clang-format on
};

bool inClauseRange(int code) { return code >= kFirstClauseItem && code <= kLastClauseItem; }
bool inItemRange(int code) { return code >= 1 && code < kFirstOpcode; }

std::string describe(const Row& r) {
  return std::to_string(r.code) + (r.listing ? std::string(" ") + r.listing : std::string());
}

TEST(InstructionSetTable, EachCodeHasOneRowInTheRangeOfItsKind) {
  std::set<int> seen;
  for (const Row& r : kRows) {
    EXPECT_TRUE(seen.insert(r.code).second) << "two rows for " << describe(r);
    switch (r.kind) {
      case Kind::kItem:
        // The run-time items 571 and 574 are numbered among the clause items.
        EXPECT_TRUE(inItemRange(r.code) || inClauseRange(r.code)) << describe(r);
        break;
      case Kind::kReservedItem: EXPECT_TRUE(inItemRange(r.code)) << describe(r); break;
      case Kind::kStatement:
        EXPECT_TRUE(r.code >= kFirstOpcode && r.code <= kLastOpcode) << describe(r);
        break;
      case Kind::kClause:
      case Kind::kSpareClause: EXPECT_TRUE(inClauseRange(r.code)) << describe(r); break;
    }
  }
  for (int opcode = kFirstOpcode; opcode <= kLastOpcode; ++opcode)
    EXPECT_TRUE(seen.count(opcode)) << "opcode " << opcode << " has no row";
  for (const StatementInfo& s : kStatements) EXPECT_TRUE(s.name && *s.name) << s.opcode;
}

// Both listing tables, the compiler's and the expression code's, read the
// table the same way: by code and by name, for every named item.
TEST(InstructionSetTable, ListingTablesNameEveryItemAndNothingElse) {
  std::set<std::string> names;
  for (const Row& r : kRows) {
    const ItemInfo* byCode = itemByCode(r.code);
    if (!r.listing) {
      EXPECT_EQ(byCode, nullptr) << describe(r) << " is listed as " << byCode->name;
      EXPECT_EQ(itemName(r.code), nullptr) << describe(r);
      continue;
    }
    EXPECT_TRUE(names.insert(r.listing).second) << "two items named " << r.listing;
    const char* prefix = r.kind == Kind::kItem ? "OP_" : "CL_";
    EXPECT_EQ(std::strncmp(r.listing, prefix, 3), 0) << describe(r);
    ASSERT_NE(byCode, nullptr) << describe(r);
    EXPECT_STREQ(byCode->name, r.listing);
    const ItemInfo* byName = itemByName(r.listing);
    ASSERT_NE(byName, nullptr) << describe(r);
    EXPECT_EQ(byName->code, r.code);
    EXPECT_STREQ(itemName(r.code), r.listing);
    EXPECT_EQ(itemCodeByName(r.listing), r.code);
    EXPECT_NE(itemOperandShape(r.code), OperandShape::Invalid) << describe(r);
  }
}

// The handlers are installed as a run installs them.
class InstructionSetRuntime : public ::testing::Test {
 protected:
  void SetUp() override { wireRuntime(*rt_, *statements_); }
  void TearDown() override { unwireRuntime(); }

  std::unique_ptr<Runtime> rt_ = std::make_unique<Runtime>();
  std::unique_ptr<StatementContext> statements_ = std::make_unique<StatementContext>();
};

TEST_F(InstructionSetRuntime, EveryStatementRunsUnlessItsRowSaysNotYet) {
  for (const StatementInfo& s : kStatements) {
    const bool installed = statementHandlerInstalled(s.opcode);
    if (s.availability == Availability::kNotYet) {
      EXPECT_FALSE(installed) << "statement " << s.name << " (" << s.opcode
                              << ") has a handler: its row should say Runs";
    } else {
      EXPECT_TRUE(installed) << "statement " << s.name << " (" << s.opcode
                             << ") has no handler but its row says it runs";
    }
  }
}

TEST_F(InstructionSetRuntime, EveryItemRuns) {
  std::set<int> rows;
  for (const Row& r : kRows) {
    rows.insert(r.code);
    switch (r.kind) {
      case Kind::kItem:
        if (inItemRange(r.code)) {
          EXPECT_TRUE(itemHandlerInstalled(r.code)) << "no handler for " << describe(r);
        } else {
          EXPECT_TRUE(clauseItemRuns(r.code)) << "no handler for " << describe(r);
        }
        break;
      case Kind::kReservedItem:
        // Their handler raises error 44.
        EXPECT_TRUE(itemHandlerInstalled(r.code)) << "no handler for item " << r.code;
        break;
      case Kind::kClause:
      case Kind::kSpareClause:
        EXPECT_TRUE(clauseItemRuns(r.code)) << "no handler for " << describe(r);
        break;
      case Kind::kStatement: break;
    }
  }
  // Codes that are no item (41) and clause codes without a row stay unknown.
  for (int code = 1; code < kFirstOpcode; ++code) {
    if (!rows.count(code)) {
      EXPECT_FALSE(itemHandlerInstalled(code)) << "item " << code;
    }
  }
  for (int code = kFirstClauseItem; code <= kLastClauseItem; ++code) {
    if (!rows.count(code)) {
      EXPECT_FALSE(clauseItemRuns(code)) << "clause item " << code;
    }
  }
}

}  // namespace
}  // namespace quorix
