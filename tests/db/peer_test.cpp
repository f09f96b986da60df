// Tables travel between quorix and the other tools users open them with:
// what the engine writes, they read with the same values, and what they
// write, the engine opens.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "db/day_number.h"
#include "db/field_text.h"
#include "db/memo_text.h"
#include "db_test_support.h"

namespace quorix::dbtest {
namespace {

// The build must define QUORIX_DB_TEST_DIR as a string literal; peer_read.py and peer_write.py are
// run from that directory.
const std::string kScripts = QUORIX_DB_TEST_DIR;
// Debian's packages install for the system interpreter.
const std::string kPython = "/usr/bin/python3";

using Output = CommandOutput;
Output run(const std::string& command) { return runCommand(command); }

// Imports the module in a fresh interpreter and goes by the exit status, so a test can skip
// instead of failing where the library is absent. The name is pasted between shell quotes, so it
// must be a plain module name.
bool pythonHas(const std::string& module) {
  return run(kPython + " -c 'import " + module + "'").status == 0;
}

// The line breaks are dropped and a break at the very end adds no empty element: "a\nb\n" gives
// two lines. That lets a test count records by the size of the result.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The tests go both ways. writeItems makes a table with the engine and closes it, then a reader in
// another process prints it and the text is compared; the last test starts from a table that a
// script wrote.
class PeerTest : public EngineTest {
 protected:
  // ITEMS.DBF with every field type and memos of several sizes.
  void writeItems() {
    WorkArea& w = create("ITEMS.DBF", {{"NAME", 'C', 15, 0},
                                       {"QTY", 'N', 6, 0},
                                       {"PRICE", 'N', 10, 2},
                                       {"OK", 'L', 1, 0},
                                       {"BORN", 'D', 8, 0},
                                       {"NOTES", 'M', 10, 0}});
    // A `born` of 0 is the empty date, which dbfread gives back as null. The memos are 10, 510,
    // 5000 and 0 bytes long, so short, long and empty text are all written.
    struct Row {
      const char* name;
      double qty, price;
      bool ok;
      int32_t born;
      std::string notes;
    } rows[] = {
        {"Widget", 12, 3.5, true, dayNumberFromYmd(1990, 7, 4), "first note"},
        {"Gadget", -4, 1234.25, false, 0, std::string(510, 'y')},
        {"Gizmo", 0, 0.01, true, dayNumberFromYmd(2024, 2, 29), std::string(5000, 'z')},
        {"", 7, 0, false, dayNumberFromYmd(1900, 1, 1), ""},
    };
    for (const Row& r : rows) {
      ASSERT_EQ(appendBlank(w), 0);
      put(w, "NAME", std::string(r.name));
      put(w, "QTY", r.qty);
      put(w, "PRICE", r.price);
      putLogical(w, "OK", r.ok);
      putDate(w, "BORN", r.born);
      put(w, "NOTES", r.notes);
    }
    // The fourth row gets the deletion mark, so the table also shows what a reader does with such
    // a record.
    ASSERT_EQ(gotoRecord(w, 4), 0);
    ASSERT_EQ(setDeleted(w, true), 0);
    // The outside readers run after this close, so they see the table as the engine leaves it and
    // not one still in use.
    ASSERT_EQ(closeTable(db_, 0), 0);
  }
};

TEST_F(PeerTest, DbfreadReadsWhatTheEngineWrote) {
  if (!pythonHas("dbfread"))
    GTEST_SKIP() << "python3-dbfread is not installed and could not be installed";
  writeItems();
  Output out = run(kPython + " " + kScripts + "/peer_read.py " + path("ITEMS.DBF"));
  ASSERT_EQ(out.status, 0) << out.text;
  std::vector<std::string> got = lines(out.text);
  const std::string y510(510, 'y'), z5000(5000, 'z');
  // The reader prints one JSON object per record with its keys in alphabetical order, so BORN
  // comes first here although NAME is the first field of the table.
  std::vector<std::string> expected = {
      R"({"BORN": "1990-07-04", "NAME": "Widget", "NOTES": "first note", "OK": true, "PRICE": 3.5, "QTY": 12})",
      R"({"BORN": null, "NAME": "Gadget", "NOTES": ")" + y510 +
          R"(", "OK": false, "PRICE": 1234.25, "QTY": -4})",
      R"({"BORN": "2024-02-29", "NAME": "Gizmo", "NOTES": ")" + z5000 +
          R"(", "OK": true, "PRICE": 0.01, "QTY": 0})",
  };
  // The deleted fourth record is not listed by the reader.
  EXPECT_EQ(got, expected);
}

// The day after the last of February in 1900 and 2100 is March 1: a
// February 29 of those years would make the reader refuse the table.
TEST_F(PeerTest, DbfreadReadsDatesAcrossCenturyFebruaries) {
  if (!pythonHas("dbfread"))
    GTEST_SKIP() << "python3-dbfread is not installed and could not be installed";
  WorkArea& w = create("DAYS.DBF", {{"DT", 'D', 8, 0}});
  for (int year : {1900, 2000, 2100}) {
    ASSERT_EQ(appendBlank(w), 0);
    // The 1 is added to the day number, not to the calendar date, so the engine has to work out
    // the month itself: 1900 and 2100 give March 1, while 2000, a multiple of 400, gives February
    // 29.
    putDate(w, "DT", dayNumberFromYmd(year, 2, 28) + 1);
  }
  ASSERT_EQ(closeTable(db_, 0), 0);
  Output out = run(kPython + " " + kScripts + "/peer_read.py " + path("DAYS.DBF"));
  ASSERT_EQ(out.status, 0) << out.text;
  std::vector<std::string> expected = {R"({"DT": "1900-03-01"})", R"({"DT": "2000-02-29"})",
                                       R"({"DT": "2100-03-01"})"};
  EXPECT_EQ(lines(out.text), expected);
}

TEST_F(PeerTest, OgrinfoReadsWhatTheEngineWrote) {
  // The shell's own lookup tells by its status whether the tool is on the path, without running
  // it.
  if (run("command -v ogrinfo").status != 0)
    GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed and could not be installed";
  writeItems();
  Output out = run("ogrinfo -ro -al -q " + path("ITEMS.DBF"));
  ASSERT_EQ(out.status, 0) << out.text;
  // Just fragments are looked for, since the report has its own layout around them. It prints
  // PRICE with the two decimals of the field, so 3.5 appears as 3.50.
  for (const char* want : {"NAME (String) = Widget", "QTY (Integer) = 12", "PRICE (Real) = 3.50",
                           "PRICE (Real) = 1234.25", "BORN (Date) = 1990/07/04",
                           "NAME (String) = Gizmo", "BORN (Date) = 2024/02/29"})
    EXPECT_NE(out.text.find(want), std::string::npos) << want << "\n" << out.text;
}

// The script writes peer.dbf into the test's directory; the engine reads its three records, adds a
// fourth, and the result goes back to dbfread.
TEST_F(PeerTest, EngineOpensWhatPythonDbfWrote) {
  if (!pythonHas("dbf")) GTEST_SKIP() << "python3-dbf is not installed and could not be installed";
  Output out = run(kPython + " " + kScripts + "/peer_write.py " + dir_);
  ASSERT_EQ(out.status, 0) << out.text;
  WorkArea& w = open("peer.dbf");
  ASSERT_EQ(w.recordCount, 3u);
  ASSERT_NE(w.memoFile, nullptr) << "peer.dbt found beside the table";
  ASSERT_EQ(goTop(w), 0);
  EXPECT_EQ(trimmed(fieldText(field(w, "NAME"))), "Widget");
  EXPECT_EQ(fieldNumber(field(w, "QTY")), 12);
  EXPECT_EQ(fieldNumber(field(w, "PRICE")), 3.5);
  EXPECT_TRUE(fieldLogical(field(w, "OK")));
  EXPECT_EQ(fieldDate(field(w, "BORN")), dayNumberFromYmd(1990, 7, 4));
  EXPECT_EQ(memoText(w, "NOTES"), "first note");
  ASSERT_EQ(skip(w, 1), 0);
  EXPECT_EQ(trimmed(fieldText(field(w, "NAME"))), "Gadget");
  EXPECT_EQ(fieldNumber(field(w, "QTY")), -4);
  EXPECT_EQ(fieldNumber(field(w, "PRICE")), 1234.25);
  EXPECT_FALSE(fieldLogical(field(w, "OK")));
  // A date left empty by the other tool reads as day number 0, the same value writeItems uses for
  // an empty date.
  EXPECT_EQ(fieldDate(field(w, "BORN")), 0);
  EXPECT_EQ(memoText(w, "NOTES"), std::string(1000, 'x'));
  ASSERT_EQ(skip(w, 1), 0);
  EXPECT_EQ(fieldDate(field(w, "BORN")), dayNumberFromYmd(2024, 2, 29));
  EXPECT_EQ(memoText(w, "NOTES"), "");
  // Our change and a new record are read back by the other tool too.
  ASSERT_EQ(appendBlank(w), 0);
  put(w, "NAME", std::string("Added"));
  put(w, "NOTES", std::string("added note"));
  ASSERT_EQ(closeTable(db_, 0), 0);
  // A plain return and not a skip: the engine's reading has been checked by now, so the test still
  // counts as passed without dbfread.
  if (!pythonHas("dbfread")) return;
  out = run(kPython + " " + kScripts + "/peer_read.py " + path("peer.dbf"));
  ASSERT_EQ(out.status, 0) << out.text;
  std::vector<std::string> got = lines(out.text);
  ASSERT_EQ(got.size(), 4u);
  // With sorted keys NAME and NOTES stand side by side, so one search covers both; the fields left
  // blank in the new record are not compared.
  EXPECT_NE(got[3].find(R"("NAME": "Added", "NOTES": "added note")"), std::string::npos) << got[3];
}

}  // namespace
}  // namespace quorix::dbtest
