// The variable table: hiding and release by mark, the name rules, the
// compaction of a full table and what must follow the moved records.
#include <cstring>
#include <string>

#include "core/value_type.h"
#include "tests/variables/variables_fixture.h"
#include "vm/evaluation_stack.h"
#include "vm/program_image.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"
#include "vm/variables_name_tree.h"
#include "vm/variables_string_pool.h"
#include "vm/variables_table.h"

namespace quorix {
namespace {

using test::VariablesTest;

class VariableTableTest : public VariablesTest {};

TEST_F(VariableTableTest, NewerRecordHidesOlderUntilReleased) {
  numeric("X", 1, 0);
  // The mark is the number of table places in use, so releasing above it drops just the records
  // made after this point.
  const int mark = variableMark(rt);
  numeric("X", 2, 0);
  EXPECT_EQ(findMemoryVariable(rt, "X")->value.numeric, 2);
  releaseVariablesAbove(rt, mark);
  EXPECT_EQ(findMemoryVariable(rt, "X")->value.numeric, 1);
  EXPECT_EQ(variableMark(rt), mark);
}

TEST_F(VariableTableTest, PublicSurvivesTheReturnRelease) {
  const int mark = variableMark(rt);
  VariableRecord* p = numeric("KEPT", 5, 0);
  // The flag is what releaseVariablesAbove respects. releaseAllVariables, further down, takes
  // public records as well.
  p->flags |= kFlagPublic;
  numeric("GONE", 6, 0);
  releaseVariablesAbove(rt, mark);
  ASSERT_NE(findMemoryVariable(rt, "KEPT"), nullptr);
  EXPECT_EQ(findMemoryVariable(rt, "GONE"), nullptr);
  // KEPT stays in its place just above the old mark, so the mark comes down only to one past it.
  EXPECT_EQ(variableMark(rt), mark + 1);
  releaseAllVariables(rt);
  EXPECT_EQ(findMemoryVariable(rt, "KEPT"), nullptr);
  EXPECT_EQ(variableMark(rt), 0);
}

TEST_F(VariableTableTest, NamesAreCutToTenCharacters) {
  VariableRecord* v = createVariableByName(rt, "verylongname12345678901234567890");
  EXPECT_STREQ(v->name, "VERYLONGNA");
  EXPECT_EQ(v->name[kNameMax], 0);
  // A name looked up is cut the same way as a name created, so the longer spelling finds the same
  // record.
  EXPECT_EQ(findVariableByName(rt, "VERYLONGNAMEXYZ"), v);
  EXPECT_EQ(findVariableByName(rt, "L->VeryLongNa"), v);
}

TEST_F(VariableTableTest, AreaLettersBeyondTheTwelveAreasRaise53) {
  numeric("X", 1, 0);
  // M is the first letter past the twelve areas A to L.
  EXPECT_EQ(errorOf([&] { findVariableByName(rt, "M->X"); }), 53);
  EXPECT_EQ(errorOf([&] { findVariableByName(rt, "Z->X"); }), 53);
  // A..K name table areas: no table open, no field.
  EXPECT_EQ(findVariableByName(rt, "A->X"), nullptr);
  EXPECT_NE(findVariableByName(rt, "L->X"), nullptr);
}

TEST_F(VariableTableTest, SlotBindingIsCachedOnlyForTheSlotThatBoundFirst) {
  // Two slots share one name, as the test needs two ways to reach the same record.
  installSymbols({"COUNT", "COUNT"});
  VariableRecord* v = createVariableForSlot(rt, 0);
  EXPECT_EQ(rt.program->symbols[0].binding, v);
  // Slot 1 finds the record by its name but keeps no binding. Only slot 0, which made the record,
  // has one.
  EXPECT_EQ(bindSlot(rt, 1), v);
  EXPECT_EQ(rt.program->symbols[1].binding, nullptr);
  releaseAllVariables(rt);
  // Releasing the record must clear the binding too, or slot 0 would go on using a place that may
  // hold another variable.
  EXPECT_EQ(rt.program->symbols[0].binding, nullptr);
  EXPECT_EQ(bindSlot(rt, 0), nullptr);
}

// A slot with an empty name (the loader refuses one; an image built in
// memory may still have it) makes a record that its routine's return
// passes over; the next variable takes its place, and the tree stays sound.
TEST_F(VariableTableTest, EmptyNamedRecordLeavesTheTreeSoundWhenItsPlaceIsReused) {
  installSymbols({"", "X"});
  numeric("A", 1, 0);
  const int mark = variableMark(rt);
  createVariableForSlot(rt, 0);
  releaseVariablesAbove(rt, mark);
  VariableRecord* x = createVariableForSlot(rt, 1);
  EXPECT_GE(checkNameTree(rt.variables.tree.root), 0);
  EXPECT_EQ(findMemoryVariable(rt, "X"), x);
  EXPECT_NE(findMemoryVariable(rt, "A"), nullptr);
}

TEST_F(VariableTableTest, FullTableRaises114) {
  configure(kMinVariableRecords, 4000);
  for (int i = 0; i < kMinVariableRecords; ++i) numeric(("V" + std::to_string(i)).c_str(), i, 0);
  // There is no released place among the records, so compacting gains nothing and the error is
  // raised.
  EXPECT_EQ(errorOf([&] { createVariableByName(rt, "ONEMORE"); }), 114);
}

TEST_F(VariableTableTest, CompactionMovesRecordsAndEverythingThatPointsAtThem) {
  configure(kMinVariableRecords, 4000);
  installSymbols({"V31", "V25"});
  // Makes V00 to V30, texts where the number divides by three and numerics elsewhere. That leaves
  // one place, which V31 fills.
  for (int i = 0; i < kMinVariableRecords - 1; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "V%02d", i);
    if (i % 3 == 0)
      character(name, std::string("text of ") + name);
    else
      numeric(name, i, 1);
  }
  VariableRecord* v31 = createVariableForSlot(rt, 0);  // the 32nd record, bound to slot 0
  storeCharacter(rt, v31, "last", 4);
  // From here on, V31, V25 and V28 are each given a holder outside the name tree: a pointer
  // variable, a register and a stack entry. V31 also has its slot binding. All of them must follow
  // when the records move.
  VariableRecord* pointer = findMemoryVariable(rt, "V05");
  // V05 is a numeric, so what it holds is freed before its type and data are overwritten by hand.
  freeVariableData(rt.variables, pointer);
  pointer->type = kTypePointer;
  pointer->data = v31;
  rt.regs.variables[0] = findMemoryVariable(rt, "V25");
  pushEntry(rt.stack, kTypePointer).var = findMemoryVariable(rt, "V28");
  rt.program->variableMark = 20;

  // Holes at 10..19: the table is still full.
  releaseFromMark(rt, 0, ReleaseSelection::kLike, "V1?", true);
  // Live records lie above the holes, so the mark cannot come down and the next creation finds no
  // place at the end.
  ASSERT_EQ(variableMark(rt), kMinVariableRecords);
  VariableRecord* fresh = createVariableByName(rt, "FRESH");  // compacts first
  ASSERT_NE(fresh, nullptr);
  // Ten of 32 records are gone, so 22 survive at indexes 0 to 21. FRESH takes index 22 and the
  // mark becomes 23.
  EXPECT_EQ(variableMark(rt), kMinVariableRecords - 10 + 1);
  EXPECT_EQ(tableIndex(rt.variables, fresh), kMinVariableRecords - 10);

  // The load-time mark counts only the survivors below it.
  EXPECT_EQ(rt.program->variableMark, 10);
  // V31 went from index 31 to 21, so the old v31 pointer is stale and the record is looked up
  // again.
  VariableRecord* moved = findMemoryVariable(rt, "V31");
  EXPECT_EQ(rt.program->symbols[0].binding, moved);
  EXPECT_EQ(findMemoryVariable(rt, "V05")->data, moved);
  // Compared by name, because a holder left behind would now point at another record's place or
  // past the survivors.
  EXPECT_STREQ(rt.regs.variables[0]->name, "V25");
  EXPECT_STREQ(peekEntry(rt.stack).var->name, "V28");
  rt.stack.reset();
  rt.regs.variables[0] = nullptr;

  // Values and texts survived, and the pool still finds its owners.
  poolCompact(rt.variables);
  for (int i = 0; i < kMinVariableRecords - 1; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "V%02d", i);
    VariableRecord* v = findMemoryVariable(rt, name);
    if (i >= 10 && i <= 19) {
      EXPECT_EQ(v, nullptr) << name;
    } else if (i == 5) {
      EXPECT_EQ(v->type, kTypePointer);
    } else if (i % 3 == 0) {
      EXPECT_EQ(std::string(variableText(v)), std::string("text of ") + name);
    } else {
      EXPECT_EQ(v->value.numeric, i) << name;
      EXPECT_EQ(v->decimals, 1);
    }
  }
  EXPECT_STREQ(variableText(moved), "last");
  EXPECT_GE(checkNameTree(rt.variables.tree.root), 0);
}

TEST_F(VariableTableTest, ReleaseAllLikeAndExceptChooseByName) {
  numeric("AMOUNT", 1, 0);
  numeric("ANSWER", 2, 0);
  numeric("BETA", 3, 0);
  // EXCEPT releases the names that do not match, so BETA goes and both A names stay.
  releaseFromMark(rt, 0, ReleaseSelection::kExcept, "A*", true);
  EXPECT_EQ(findMemoryVariable(rt, "BETA"), nullptr);
  EXPECT_NE(findMemoryVariable(rt, "AMOUNT"), nullptr);
  releaseFromMark(rt, 0, ReleaseSelection::kLike, "AN*", true);
  EXPECT_EQ(findMemoryVariable(rt, "ANSWER"), nullptr);
  EXPECT_NE(findMemoryVariable(rt, "AMOUNT"), nullptr);
  // AMOUNT was made first and sits at index 0, so with the others gone the mark falls to 1.
  EXPECT_EQ(variableMark(rt), 1);
}

TEST_F(VariableTableTest, ArrayElementsAreNumberedRowByRow) {
  VariableRecord* a = createVariableByName(rt, "A");
  declareArray(rt.variables, a, 3, 4);
  // The row is pushed first, then the column. Both count from 1.
  pushInteger(rt.stack, 3);
  pushInteger(rt.stack, 4);
  VariableRecord* e = selectArrayElement(rt, a);
  // Row 3, column 4 of a 3 by 4 array is (3 - 1) * 4 + (4 - 1) = 11, counted from 0.
  EXPECT_EQ(e - static_cast<VariableRecord*>(a->data), 11);
  // An element points back to its array through the picture member, and a special value in balance
  // marks it as an element.
  EXPECT_EQ(e->picture, a);
  EXPECT_EQ(e->balance, static_cast<int8_t>(kArrayElementMark));
  // Row 4 is one past the last, which raises 131.
  pushInteger(rt.stack, 4);
  pushInteger(rt.stack, 1);
  EXPECT_EQ(errorOf([&] { selectArrayElement(rt, a); }), 131);
  // Clears whatever subscripts the failed selection left on the stack.
  rt.stack.reset();
  // Pairs on both sides of the limits: 1409 rows pass and 1410 raise 130, 255 columns pass and 256
  // raise 130. Zero rows is a bad subscript, 131, while zero columns declares an array of one
  // dimension.
  EXPECT_EQ(errorOf([&] { declareArray(rt.variables, a, 1409, 1); }), 0);
  EXPECT_EQ(errorOf([&] { declareArray(rt.variables, a, 1410, 0); }), 130);
  EXPECT_EQ(errorOf([&] { declareArray(rt.variables, a, 1, 255); }), 0);
  EXPECT_EQ(errorOf([&] { declareArray(rt.variables, a, 1, 256); }), 130);
  EXPECT_EQ(errorOf([&] { declareArray(rt.variables, a, 0, 0); }), 131);
}

}  // namespace
}  // namespace quorix
