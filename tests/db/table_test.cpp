// Tables and work areas: round trips, positioning at both ends, SET
// DELETED, filters, relations, appends, read-only files, crash safety of
// the record count.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "core/value_type.h"
#include "db/database_settings.h"
#include "db/day_number.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/memo_text.h"
#include "db/table_io.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

// Drives work areas through the engine's own calls and checks both what they return and what
// reaches the file. Tests create a table in a slot, append and fill records, then move about; a
// move is also what writes a pending append or a changed record, so many checks depend on which
// move came last. The moves report 39 past the end and 40 before the beginning, and leave the bof
// and eof flags and the record number to match. Filters, SET DELETED and relations act during
// those same moves. The last tests run in a child process on files without write permission.
const std::vector<FieldSpec> kPeople = {
    {"NAME", 'C', 12, 0}, {"AGE", 'N', 5, 0},  {"PAY", 'N', 9, 2},
    {"OK", 'L', 1, 0},    {"BORN", 'D', 8, 0}, {"NOTE", 'C', 20, 0},
};

class TableTest : public EngineTest {
 protected:
  // NUMBERS.DBF with field N holding 1..count.
  WorkArea& numbers(int count, int slot = 0, const char* name = "NUMBERS.DBF") {
    WorkArea& w = create(name, {{"N", 'N', 6, 0}}, slot);
    for (int i = 1; i <= count; ++i) {
      EXPECT_EQ(appendBlank(w), 0);
      put(w, "N", i);
    }
    // Each appendBlank writes the record appended before it, so the last one is still pending
    // here. Without this flush recordCount would stay at count - 1.
    EXPECT_EQ(flushRecord(w, true), 0);
    return w;
  }
  // Reads whatever record the buffer holds, so the area must have been moved to a record first.
  double n(WorkArea& w) { return fieldNumber(field(w, "N")); }
};

TEST_F(TableTest, RoundTripOfEveryFieldType) {
  WorkArea& w = create("PEOPLE.DBF", kPeople);
  EXPECT_TRUE(w.bof && w.eof);
  int32_t born = dayNumberFromYmd(1990, 7, 4);
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "NAME", std::string("Ada"));
  put(w, "AGE", 36);
  put(w, "PAY", 1234.5);
  putLogical(w, "OK", true);
  putDate(w, "BORN", born);
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "NAME", std::string("a name longer than twelve"));
  put(w, "AGE", 123456);  // too wide: asterisks
  putLogical(w, "OK", false);
  // The second record is still pending; closing has to write it, or the reopened table would count
  // one record.
  ASSERT_EQ(closeTable(db_, 0), 0);

  WorkArea& r = open("PEOPLE.DBF");
  EXPECT_EQ(r.recordCount, 2u);
  EXPECT_EQ(std::string(r.alias), "PEOPLE");
  ASSERT_EQ(goTop(r), 0);
  // Character values come back padded to the full width: 3 letters and 9 blanks.
  EXPECT_EQ(fieldText(field(r, "NAME")), "Ada         ");
  EXPECT_EQ(fieldNumber(field(r, "AGE")), 36);
  EXPECT_EQ(fieldText(field(r, "PAY")), "  1234.50");
  EXPECT_TRUE(fieldLogical(field(r, "OK")));
  EXPECT_EQ(fieldText(field(r, "OK")), "Y");
  EXPECT_EQ(fieldDate(field(r, "BORN")), born);
  EXPECT_EQ(fieldText(field(r, "BORN")), "19900704");
  ASSERT_EQ(skip(r, 1), 0);
  EXPECT_EQ(fieldText(field(r, "NAME")), "a name longe");
  EXPECT_EQ(fieldText(field(r, "AGE")), "*****");
  EXPECT_FALSE(fieldLogical(field(r, "OK")));
  // BORN was not stored in this record, and a blank date reads as 0.
  EXPECT_EQ(fieldDate(field(r, "BORN")), 0);
}

TEST_F(TableTest, LogicalLettersReadAsTrue) {
  WorkArea& w = create("L.DBF", {{"F", 'L', 1, 0}});
  ASSERT_EQ(appendBlank(w), 0);
  for (char c : std::string("TtYy")) {
    // Byte 0 of the buffer is the deletion mark, so the first field starts at 1. Writing the byte
    // directly gets past the store, which would put its own letter there.
    w.recordBuffer[1] = static_cast<uint8_t>(c);
    EXPECT_TRUE(fieldLogical(field(w, "F"))) << c;
  }
  for (char c : std::string("NnFx ?")) {
    w.recordBuffer[1] = static_cast<uint8_t>(c);
    EXPECT_FALSE(fieldLogical(field(w, "F"))) << c;
  }
}

TEST_F(TableTest, DayNumbersMatchTheCalendar) {
  EXPECT_EQ(dayNumberFromYmd(1900, 1, 1), 693611);
  // 1900 is no leap year: 693611 + 31 + 28 = 693670.
  EXPECT_EQ(dayNumberFromYmd(1900, 3, 1), 693670);
  EXPECT_EQ(dayNumberFromYmd(1990, 1, 1), 726483);
  // A two-digit year is taken as 19xx: 1 January 1990 is 726483, and 4 July comes 184 days later.
  EXPECT_EQ(dayNumberFromYmd(90, 7, 4), 726667);
  EXPECT_EQ(dayNumberFromYmd(1990, 2, 30), -1);
  EXPECT_EQ(dayNumberFromYmd(1900, 2, 29), -1);
  EXPECT_EQ(dayNumberFromYmd(2100, 2, 29), -1);
  int32_t previous = dayNumberFromYmd(1899, 12, 31);
  // Goes through each day from 1 January 1900 to 31 December 2100 and back, so a slip at a month
  // end or leap day shows as a wrong number.
  for (int32_t n = previous + 1; n < dayNumberFromYmd(2101, 1, 1); ++n) {
    int y, m, d;
    ymdFromDayNumber(n, y, m, d);
    ASSERT_EQ(dayNumberFromYmd(y, m, d), n) << y << "-" << m << "-" << d;
  }
}

TEST_F(TableTest, BoundariesAtBothEnds) {
  WorkArea& w = numbers(3);
  ASSERT_EQ(goTop(w), 0);
  EXPECT_EQ(w.recordNumber, 1u);
  EXPECT_EQ(skip(w, -1), 40);
  EXPECT_TRUE(w.bof);
  // Before the beginning the record number is 0; past the end it is the count plus one, here 4.
  // One step back from either place therefore lands on a real record.
  EXPECT_EQ(w.recordNumber, 0u);
  EXPECT_EQ(skip(w, -1), 40) << "again at the beginning";
  EXPECT_EQ(skip(w, 1), 0);
  EXPECT_EQ(w.recordNumber, 1u);
  EXPECT_FALSE(w.bof);
  ASSERT_EQ(goBottom(w), 0);
  EXPECT_EQ(n(w), 3);
  EXPECT_EQ(skip(w, 1), 39);
  EXPECT_TRUE(w.eof);
  EXPECT_EQ(w.recordNumber, 4u);
  EXPECT_EQ(recordInfo(&w).recordNumber, 4u);
  EXPECT_EQ(skip(w, 1), 39);
  EXPECT_EQ(skip(w, -1), 0) << "back from the end is the last record";
  EXPECT_EQ(w.recordNumber, 3u);
  // A skip that is too long stops at the end with 39 and does not stay on the record it came from.
  EXPECT_EQ(skip(w, 5), 39);
  EXPECT_EQ(gotoRecord(w, 2), 0);
  EXPECT_EQ(n(w), 2);
  EXPECT_EQ(gotoRecord(w, 9), 39);
  EXPECT_TRUE(w.eof);
  EXPECT_EQ(readRecord(w, 0), 40);
  // readRecord and gotoRecord differ past the end: the first gives 79, the second 39.
  EXPECT_EQ(readRecord(w, 4), 79);
}

TEST_F(TableTest, OpenLeavesTheAreaBeforeTheFirstRecord) {
  numbers(2);
  ASSERT_EQ(closeTable(db_, 0), 0);
  WorkArea& w = open("NUMBERS.DBF");
  EXPECT_TRUE(w.bof);
  EXPECT_FALSE(w.eof);
  EXPECT_EQ(w.recordNumber, 0u);
  EXPECT_EQ(skip(w, 1), 0);
  EXPECT_EQ(n(w), 1);
}

TEST_F(TableTest, EmptyTable) {
  WorkArea& w = create("E.DBF", {{"N", 'N', 3, 0}});
  EXPECT_EQ(skip(w, 1), 39);
  EXPECT_EQ(skip(w, -1), 40);
  // On an empty table goTop and goBottom succeed with both flags set. A return of 0 thus does not
  // prove that there is a record; callers have to look at eof as well.
  EXPECT_EQ(goTop(w), 0);
  EXPECT_TRUE(w.bof && w.eof);
  EXPECT_EQ(w.recordNumber, 0u);
  EXPECT_EQ(goBottom(w), 0);
  EXPECT_TRUE(w.bof && w.eof);
  EXPECT_EQ(gotoRecord(w, 1), 39);
  // Nothing is pending, so the flush must not write a blank first record.
  EXPECT_EQ(flushRecord(w, true), 0);
  EXPECT_EQ(w.recordCount, 0u);
}

TEST_F(TableTest, AppendIsPendingUntilTheNextMove) {
  WorkArea& w = numbers(5);
  ASSERT_EQ(appendBlank(w), 0);
  // The pending record already has its number, 6, while the count and the file size still stand at
  // 5 records of 7 bytes (mark plus 6 digits).
  EXPECT_EQ(recordInfo(&w).recordNumber, 6u);
  EXPECT_EQ(w.recordCount, 5u);
  EXPECT_EQ(sizeOf(path("NUMBERS.DBF")), w.headerLength + 5 * 7);
  put(w, "N", 66);
  ASSERT_EQ(goTop(w), 0);
  EXPECT_EQ(w.recordCount, 6u);
  ASSERT_EQ(goBottom(w), 0);
  EXPECT_EQ(n(w), 66);
}

TEST_F(TableTest, CancelledAppendReturnsToThePreviousRecord) {
  WorkArea& w = numbers(3);
  ASSERT_EQ(gotoRecord(w, 2), 0);
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "N", 99);
  ASSERT_EQ(cancelAppend(w), 0);
  // Cancelling goes back to the record that was current before the append, 2, and not to the last
  // one; the 99 is dropped with the pending record.
  EXPECT_EQ(w.recordNumber, 2u);
  EXPECT_EQ(n(w), 2);
  ASSERT_EQ(goBottom(w), 0);
  EXPECT_EQ(w.recordCount, 3u);
}

// The header on disk counts every record as soon as it is written and
// never more: a crash loses nothing that was written.
TEST_F(TableTest, HeaderCountFollowsEachWrittenRecord) {
  WorkArea& w = create("C.DBF", {{"N", 'N', 4, 0}});
  for (int i = 1; i <= 4; ++i) {
    ASSERT_EQ(appendBlank(w), 0);
    put(w, "N", i);
    std::string bytes = readFile(path("C.DBF"));
    uint32_t onDisk = readLe32(reinterpret_cast<const uint8_t*>(bytes.data()) + 4);
    // Append i writes record i - 1 and its count. With i = 3 the header says 2 and the file holds
    // two records of 5 bytes, although the table is still open.
    EXPECT_EQ(onDisk, static_cast<uint32_t>(i - 1));
    EXPECT_EQ(bytes.size(), w.headerLength + (i - 1) * 5u);
  }
}

TEST_F(TableTest, ChangedRecordIsWrittenBackOnMove) {
  WorkArea& w = numbers(3);
  ASSERT_EQ(gotoRecord(w, 2), 0);
  put(w, "N", 20);
  ASSERT_EQ(skip(w, 1), 0);
  std::string bytes = readFile(path("NUMBERS.DBF"));
  // Record 2 starts 7 bytes after the header, and its field one byte later, behind the deletion
  // mark. Numbers are stored right-aligned.
  EXPECT_EQ(bytes.substr(w.headerLength + 7 + 1, 6), "    20");
}

// Past either end a store has no record to reach: it is refused with the
// error of that end, and nothing reaches the file.
TEST_F(TableTest, StoreWithoutARecordIsRefused) {
  WorkArea& w = numbers(2);
  std::string before = readFile(path("NUMBERS.DBF"));
  BlockValue v;
  v.type = kTypeNumeric;
  v.number = 77;
  ASSERT_EQ(goBottom(w), 0);
  EXPECT_EQ(skip(w, 1), 39);
  EXPECT_EQ(storeFieldValue(w, field(w, "N"), v), kErrEndOfFile);
  // This move, like the goTop further down, would write a buffer marked as changed. Comparing the
  // file after both shows that the refused stores left no such mark.
  EXPECT_EQ(goTop(w), 0);
  EXPECT_EQ(skip(w, -1), 40);
  EXPECT_EQ(storeFieldValue(w, field(w, "N"), v), kErrBeginningOfFile);
  EXPECT_EQ(goTop(w), 0);
  EXPECT_EQ(readFile(path("NUMBERS.DBF")), before);
  EXPECT_EQ(w.recordCount, 2u);
}

TEST_F(TableTest, SetDeletedPassesDeletedRecordsOver) {
  WorkArea& w = numbers(5);
  for (uint32_t r : {1u, 3u, 5u}) {
    ASSERT_EQ(gotoRecord(w, r), 0);
    ASSERT_EQ(setDeleted(w, true), 0);
  }
  // The setting is read at each move, so it takes effect on an open table without reopening it.
  db_.settings.deleted = true;
  ASSERT_EQ(goTop(w), 0);
  EXPECT_EQ(w.recordNumber, 2u);
  ASSERT_EQ(skip(w, 1), 0);
  EXPECT_EQ(w.recordNumber, 4u);
  // Record 5 is marked too, so the skip from 4 runs off the end. goBottom searches backwards for
  // the same reason and stops at 4.
  EXPECT_EQ(skip(w, 1), 39);
  ASSERT_EQ(goBottom(w), 0);
  EXPECT_EQ(w.recordNumber, 4u);
  db_.settings.deleted = false;
  ASSERT_EQ(goTop(w), 0);
  EXPECT_EQ(w.recordNumber, 1u);
  EXPECT_EQ(recordInfo(&w).deletedMark, '*');
}

TEST_F(TableTest, EverythingDeletedEndsAtTheEnd) {
  WorkArea& w = numbers(3);
  for (uint32_t r = 1; r <= 3; ++r) {
    ASSERT_EQ(gotoRecord(w, r), 0);
    ASSERT_EQ(setDeleted(w, true), 0);
  }
  db_.settings.deleted = true;
  // Unlike an empty table, which gives 0, a table with records that are all passed over gives 39,
  // with the record number at count plus one.
  EXPECT_EQ(goTop(w), 39);
  EXPECT_TRUE(w.eof);
  EXPECT_EQ(w.recordNumber, 4u);
}

TEST_F(TableTest, RecallClearsTheMarkOnlyWhenSet) {
  WorkArea& w = numbers(1);
  ASSERT_EQ(goTop(w), 0);
  ASSERT_EQ(setDeleted(w, false), 0);
  // Recalling a record that has no mark changes nothing, so it must not cause a write on the next
  // move.
  EXPECT_EQ(w.changeFlags & kRecordChanged, 0);
  ASSERT_EQ(setDeleted(w, true), 0);
  EXPECT_NE(w.changeFlags & kRecordChanged, 0);
}

TEST_F(TableTest, PlainFilterPassesRecordsOver) {
  WorkArea& w = numbers(6);
  auto filter = std::make_unique<TableFilter>();
  filter->condition = testBlock(kOpFieldEven, 0);
  // The area takes over the filter, so the local pointer is empty from here on.
  setFilter(w, std::move(filter));
  std::vector<int> seen;
  for (int r = goTop(w); r == 0; r = skip(w, 1)) seen.push_back(static_cast<int>(n(w)));
  EXPECT_EQ(seen, (std::vector<int>{2, 4, 6}));
  ASSERT_EQ(goBottom(w), 0);
  EXPECT_EQ(n(w), 6);
  // Moving backwards obeys the filter as well: from 6 it passes 5 and stops at 4.
  ASSERT_EQ(skip(w, -1), 0);
  EXPECT_EQ(n(w), 4);
  ASSERT_EQ(gotoRecord(w, 1), 0) << "GO n reaches any record";
  EXPECT_EQ(n(w), 1);
}

TEST_F(TableTest, FilterThatCannotBeEvaluatedGivesError5) {
  WorkArea& w = numbers(3);
  auto filter = std::make_unique<TableFilter>();
  filter->condition = {10, 1, 99, -2};
  setFilter(w, std::move(filter));
  // The error ends the move. Treating it as "does not match" would run through the table and
  // report 39, hiding the broken condition.
  EXPECT_EQ(goTop(w), 5);
}

TEST_F(TableTest, RelationByRecordNumberMovesTheChild) {
  // The child is in slot 1 and the parent in slot 0; setRelation below names the child by its
  // slot.
  WorkArea& child = numbers(4, 1, "CHILD.DBF");
  WorkArea& parent = create("PARENT.DBF", {{"LINK", 'N', 4, 0}});
  for (int link : {3, 1, 9}) {
    ASSERT_EQ(appendBlank(parent), 0);
    put(parent, "LINK", link);
  }
  ASSERT_EQ(setRelation(parent, 1, testBlock(kOpFieldValue, 0), 8, false), 0);
  ASSERT_EQ(goTop(parent), 0);
  EXPECT_EQ(child.recordNumber, 3u);
  ASSERT_EQ(skip(parent, 1), 0);
  EXPECT_EQ(child.recordNumber, 1u);
  ASSERT_EQ(skip(parent, 1), 0);
  // LINK is 9 but the child has 4 records. The parent's move still succeeds, and the child's eof
  // is the one sign that there is no match.
  EXPECT_TRUE(child.eof) << "a number beyond the child's records";
  EXPECT_EQ(skip(parent, 1), 39);
  EXPECT_TRUE(child.eof);
  // Each refused call differs from the accepted one in a single argument: the parent's own slot, a
  // slot with no table, 6 in place of 8, and slot 12. Each has its own error number.
  EXPECT_EQ(setRelation(parent, 0, testBlock(kOpFieldValue, 0), 8, false), 94);
  EXPECT_EQ(setRelation(parent, 5, testBlock(kOpFieldValue, 0), 8, false), 11);
  EXPECT_EQ(setRelation(parent, 1, testBlock(kOpFieldValue, 0), 6, false), 100);
  EXPECT_EQ(setRelation(parent, 12, testBlock(kOpFieldValue, 0), 8, false), 53);
  // Closing the child drops the relation instead of leaving it dangling.
  ASSERT_EQ(closeTable(db_, 1), 0);
  EXPECT_TRUE(parent.relations.empty());
  // The parent must still move normally; a relation left in place would make this goTop reach for
  // the closed child.
  EXPECT_EQ(goTop(parent), 0);
}

TEST_F(TableTest, FindAreaByAlias) {
  numbers(1, 3, "ORDERS.DBF");
  // The alias comes from the file name without its extension, and letter case does not matter. The
  // result is the slot number, or -1.
  EXPECT_EQ(findAreaByAlias(db_, "orders"), 3);
  EXPECT_EQ(findAreaByAlias(db_, "NONE"), -1);
}

TEST_F(TableTest, OneHundredTwentyEightFields) {
  std::vector<FieldSpec> specs;
  for (int i = 0; i < 128; ++i) specs.push_back({"F" + std::to_string(i), 'C', 2, 0});
  WorkArea& w = create("WIDE.DBF", specs);
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "F127", std::string("zz"));
  ASSERT_EQ(closeTable(db_, 0), 0);
  WorkArea& r = open("WIDE.DBF");
  EXPECT_EQ(r.fieldCount(), 128);
  ASSERT_EQ(goTop(r), 0);
  EXPECT_EQ(fieldText(field(r, "F127")), "zz");
  specs.push_back({"F128", 'C', 2, 0});
  // With 129 fields the record would have just 259 bytes, so the number of fields is what is
  // refused.
  EXPECT_EQ(createTable(db_, 1, path("TOOWIDE.DBF"), specs), 42);
}

// A Numeric field whose decimals leave no room for the point and a digit
// before it could hold no number; no table is created with one.
TEST_F(TableTest, CreateRefusesDecimalsThatLeaveNoRoom) {
  EXPECT_EQ(createTable(db_, 1, path("D1.DBF"), {{"QTY", 'N', 5, 200}}), 42);
  EXPECT_EQ(createTable(db_, 1, path("D2.DBF"), {{"QTY", 'N', 5, 4}}), 42);
  // 3 decimals, the point and one digit fill the 5 places exactly; 4 decimals would need 6.
  EXPECT_EQ(createTable(db_, 1, path("D3.DBF"), {{"QTY", 'N', 5, 3}}), 0);
}

TEST_F(TableTest, StoresConvertOrRefuse) {
  WorkArea& w = create("S.DBF", kPeople);
  ASSERT_EQ(appendBlank(w), 0);
  BlockValue text;
  text.type = kTypeCharacter;
  text.text = "y";
  EXPECT_EQ(storeFieldValue(w, field(w, "OK"), text), 0);
  EXPECT_TRUE(fieldLogical(field(w, "OK")));
  text.text = " 42.5";
  EXPECT_EQ(storeFieldValue(w, field(w, "PAY"), text), 0);
  EXPECT_EQ(fieldNumber(field(w, "PAY")), 42.5);
  text.text = "07/04/90";
  // The text is read as month/day/year, with 90 taken as 1990, and gives the day number of 4 July
  // 1990.
  EXPECT_EQ(storeFieldValue(w, field(w, "BORN"), text), 0);
  EXPECT_EQ(fieldDate(field(w, "BORN")), 726667);
  text.text = "not a date";
  // Text that is no date is refused with 74, while a type that cannot go into the field at all, a
  // Logical into a Numeric, gives 99.
  EXPECT_EQ(storeFieldValue(w, field(w, "BORN"), text), 74);
  BlockValue logical;
  logical.type = kTypeLogical;
  EXPECT_EQ(storeFieldValue(w, field(w, "AGE"), logical), 99);
  BlockValue number;
  number.type = kTypeNumeric;
  number.number = 3.25;
  EXPECT_EQ(storeFieldValue(w, field(w, "NOTE"), number), 0);
  // The number is turned into text of 17 characters, right-aligned, and the field's remaining 3
  // places are filled with blanks.
  EXPECT_EQ(fieldText(field(w, "NOTE")), "             3.25   ");
}

TEST_F(TableTest, CloseStampsTodayAndTheCount) {
  numbers(2);
  ASSERT_EQ(closeTable(db_, 0), 0);
  std::string bytes = readFile(path("NUMBERS.DBF"));
  // Byte 1 of the header is the year, followed by month and day. With the old year put in, opening
  // and closing without any change must be enough to bring the date up to date.
  bytes[1] = 1;  // an old date
  writeFile(path("NUMBERS.DBF"), bytes);
  open("NUMBERS.DBF");
  ASSERT_EQ(closeTable(db_, 0), 0);
  uint8_t y, m, d;
  todayForHeader(y, m, d);
  bytes = readFile(path("NUMBERS.DBF"));
  EXPECT_EQ(static_cast<uint8_t>(bytes[1]), y);
  EXPECT_EQ(static_cast<uint8_t>(bytes[2]), m);
  EXPECT_EQ(static_cast<uint8_t>(bytes[3]), d);
}

// A table the user may not write still opens, reads, refuses changes and
// is closed without touching its header.
TEST_F(TableTest, ReadOnlyFileOpensForReading) {
  numbers(3);
  ASSERT_EQ(closeTable(db_, 0), 0);
  std::string table = path("NUMBERS.DBF");
  // Taken before the permissions change, so the comparison at the end covers all that the child
  // did, closing included.
  std::string before = readFile(table);
  chmod(table.c_str(), 0444);
  runInChild(
      [&](std::string& why) {
        fileTableInit(20);
        if (int err = openTable(db_, 0, table)) {
          why = "open gave " + std::to_string(err);
          return false;
        }
        WorkArea& w = *db_.areas[0];
        // Opening must fall back to reading and record that in readOnly instead of failing.
        if (!w.readOnly) {
          why = "not read-only";
          return false;
        }
        if (gotoRecord(w, 3) != 0 || fieldNumber(w.fields[0]) != 3) {
          why = "record 3 not read";
          return false;
        }
        // The append is refused at once, not later when the record would be written. The body
        // reports failures through why and its return value, not through test macros.
        if (appendBlank(w) == 0) {
          why = "append allowed";
          return false;
        }
        BlockValue v;
        v.type = kTypeNumeric;
        v.number = 9;
        if (storeFieldValue(w, w.fields[0], v) == 0) {
          why = "store allowed";
          return false;
        }
        if (int err = closeTable(db_, 0)) {
          why = "close gave " + std::to_string(err);
          return false;
        }
        return true;
      },
      true);
  EXPECT_EQ(readFile(table), before);
}

TEST_F(TableTest, ReadOnlyDirectoryWithReadOnlyMemo) {
  WorkArea& w = create("M.DBF", {{"T", 'M', 10, 0}});
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "T", std::string("memo text"));
  ASSERT_EQ(closeTable(db_, 0), 0);
  std::string table = path("M.DBF");
  chmod(path("M.DBF").c_str(), 0444);
  chmod(path("M.DBT").c_str(), 0444);
  // With the directory at 0555 no file can be created in it, so opening and reading must do
  // without any new file beside the table.
  chmod(dir_.c_str(), 0555);
  std::string before = readFile(table);
  runInChild(
      [&](std::string& why) {
        fileTableInit(20);
        if (int err = openTable(db_, 0, table)) {
          why = "open gave " + std::to_string(err);
          return false;
        }
        WorkArea& r = *db_.areas[0];
        std::string text;
        // The text itself is in M.DBT, so this also proves that the memo file opens without write
        // permission.
        if (goTop(r) != 0 || memoValue(r, r.fields[0], text) != 0 || text != "memo text") {
          why = "memo not read: " + text;
          return false;
        }
        return closeTable(db_, 0) == 0;
      },
      true);
  // Deleting files needs write permission on their directory, so it is given back before the
  // test's files are cleared away.
  chmod(dir_.c_str(), 0777);
  EXPECT_EQ(readFile(table), before);
}

}  // namespace
}  // namespace quorix::dbtest
