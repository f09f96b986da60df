// End to end: programs built from listings run with quorix --batch and
// work on tables that the engine prepared; their output (the batch echo
// ends with a line break) and the tables they leave are checked.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "compiler/listing.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/memo_text.h"
#include "db/table_header.h"
#include "db_test_support.h"
#include "tests/support/run_process.h"

namespace quorix::dbtest {
namespace {

// A test prepares its tables through db_ and closes them, builds a listing from the string
// helpers, and run() assembles it and starts quorix as a separate process. What the program did is
// judged by its output and status, or by reopening the tables once it has ended. Tables must be
// closed before the run, because the program opens the same files.
class ProgramTest : public EngineTest {
 protected:
  // A table with one Character field NAME and the given rows.
  void names(const std::string& table, const std::vector<std::string>& rows,
             const std::vector<FieldSpec>& more = {}) {
    // NAME comes first, before the fields in `more`, and is 5 wide. A program therefore prints the
    // value with its padding: "A" shows as "<A    >".
    std::vector<FieldSpec> fields = {{"NAME", 'C', 5, 0}};
    fields.insert(fields.end(), more.begin(), more.end());
    WorkArea& w = create(table, fields);
    for (const std::string& r : rows) {
      ASSERT_EQ(appendBlank(w), 0);
      put(w, "NAME", r);
    }
    ASSERT_EQ(closeTable(db_, 0), 0);
  }

  // Assembles the listing into T.FST; the program's USE statements name
  // tables as DIR/NAME, which `use` writes for them.
  std::string assemble(const std::string& listing) {
    std::vector<uint8_t> bytes;
    std::string diagnostics;
    // This function returns a value, so a fatal ASSERT cannot be used here; a failed assembly is
    // recorded with its diagnostics and the function goes on.
    EXPECT_TRUE(assembleListing(listing, "t.fst", bytes, diagnostics)) << diagnostics;
    // The file name is the same on each call, so a second listing assembled in one test replaces
    // the first.
    std::string program = path("T.FST");
    // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
    // closes the file before quorix is started on it.
    std::ofstream(program, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    return program;
  }
  static test::ProcessResult runProgram(const std::string& program,
                                        const std::vector<std::string>& options = {}) {
    // The options go between --batch and the program, which is the last argument.
    std::vector<std::string> argv = {test::binDir() + "/quorix", "--batch"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.push_back(program);
    return test::runProcess(argv);
  }
  test::ProcessResult run(const std::string& listing,
                          const std::vector<std::string>& options = {}) {
    return runProgram(assemble(listing), options);
  }

  // Clauses are written before the statement they belong to. With an alias, the name and its two
  // extra clauses stand between the file and STMT 155; without one they are left out and the
  // program knows the area by the table's name.
  std::string use(const std::string& table, const std::string& alias = "") {
    std::string s = "  OP_STR \"" + path(table) + "\" CL_FILE_DBF ";
    if (!alias.empty()) s += "OP_STR \"" + alias + "\" CL_TEXT1 OP_OPTION1 1 ";
    return s + "STMT 155\n";
  }
  // ? "<" + expression + ">" on a new line.
  static std::string show(const std::string& items) {
    // The operands come before their operator: "<" and the item are joined first, then ">" is
    // added. The line break is put out before the text, so expected outputs begin with "\n", and
    // their last "\n" is the one the batch echo adds.
    return "  STMT 134\n  OP_BLOCK { OP_STR \"<\" " + items +
           " OP_CONCAT OP_STR \">\" OP_CONCAT } CL_EXPR_LIST 1 STMT 69\n";
  }
  // A negative count moves backwards: skipBy(-1) writes "OP_INT -1".
  static std::string skipBy(int n) {
    return "  OP_INT " + std::to_string(n) + " CL_NUMBER_B STMT 110\n";
  }

  // Reopens a table the program left and gives each record's NAME and
  // deletion mark.
  std::vector<std::string> rows(const std::string& table) {
    fileTableInit(40);
    std::vector<std::string> out;
    WorkArea& w = open(table, 9);
    // The walk stops at the first nonzero result, so an empty table gives an empty list. The mark
    // is put in front of the trimmed name: " new" is a live record and "*A" a deleted one.
    for (int r = goTop(w); r == 0; r = quorix::skip(w, 1))
      out.push_back(recordInfo(&w).deletedMark + trimmed(fieldText(field(w, "NAME"))));
    closeTable(db_, 9);
    return out;
  }
};

TEST_F(ProgramTest, GoAndSkipAtBothEnds) {
  names("ABC.DBF", {"A", "B", "C"});
  // From C, the last record, a skip leads to a blank record and a second skip stays there; one
  // step back is C again. From the top, a step back also shows a blank record, and one step
  // forward from there is A, not B. The last move goes straight to record 2.
  test::ProcessResult r = run(".symbol NAME area=-1\n" + use("ABC.DBF") +
                              "  STMT 79\n" + show("OP_VARSLOT NAME") + skipBy(1) +
                              show("OP_VARSLOT NAME") +
                              "  OP_OPTION1 2 STMT 158\n" + show("OP_VARSLOT NAME") +
                              skipBy(1) + show("OP_VARSLOT NAME") + skipBy(1) +
                              show("OP_VARSLOT NAME") + skipBy(-1) + show("OP_VARSLOT NAME") +
                              "  OP_OPTION1 1 STMT 158\n" + skipBy(-1) +
                              show("OP_VARSLOT NAME") + skipBy(1) + show("OP_VARSLOT NAME") +
                              "  OP_INT 2 CL_NUMBER_A STMT 158\n" + show("OP_VARSLOT NAME") +
                              "  END\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "\n<A    >\n<B    >\n<C    >\n<     >\n<     >\n<C    >\n<     >\n<A    >\n<B    >\n");
}

TEST_F(ProgramTest, GoBeyondTheRecordsIsAnError) {
  names("ABC.DBF", {"A", "B", "C"});
  // Both 9 and 4 are refused, though 4 is the number just past the last record. Each error uses up
  // one of the two answers, and ignoring the first lets the program reach the second. CL_LINE sets
  // the line number that the message names.
  test::ProcessResult r = run(".symbol NAME area=-1\n" + use("ABC.DBF") +
                                  "  CL_LINE 2 OP_INT 9 CL_NUMBER_A STMT 158\n"
                                  "  CL_LINE 3 OP_INT 4 CL_NUMBER_A STMT 158\n  END\n",
                              {"--answer", "ignore,ignore"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("Line 2."), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Line 3."), std::string::npos) << r.err;
}

TEST_F(ProgramTest, MissingTableIsReportedWithItsName) {
  test::ProcessResult r = run(use("NONE.DBF") + "  END\n", {"--answer", "ignore"});
  EXPECT_NE(r.err.find("NONE.DBF"), std::string::npos) << r.err;
}

TEST_F(ProgramTest, EmptyTableThenAppendAndReplace) {
  names("EMPTY.DBF", {});
  // Skipping in a table without records leaves a blank NAME and no error. The record appended next
  // is the current one, so the replace fills it and the second line shows "new".
  test::ProcessResult r = run(".symbol NAME area=-1\n" + use("EMPTY.DBF") + "  STMT 79\n" +
                              skipBy(1) + show("OP_VARSLOT NAME") + "  STMT 90\n" +
                              "  OP_SLOTREF NAME OP_BLOCK { OP_STR \"new\" } CL_VAR_EXPR_LIST 1 "
                              "CL_SCOPE_WORD 90 STMT 99\n" +
                              show("OP_VARSLOT NAME") + "  END\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\n<     >\n<new  >\n");
  // The program's end wrote the appended record.
  EXPECT_EQ(rows("EMPTY.DBF"), (std::vector<std::string>{" new"}));
}

TEST_F(ProgramTest, SelectByNumberAndAliasAndFieldsOfOtherAreas) {
  names("PEOPLE.DBF", {"Ann", "Bob"});
  names("CITIES.DBF", {"Oslo", "Rome"});
  // The one symbol NAME follows the selected area: it gives Rome while CITIES is selected and Ann
  // after the change to PEOPLE. The alias "people" is found although the file name is in capitals.
  // The last line reads TOWNS->NAME while PEOPLE stays selected, and finds that area still on its
  // second record.
  test::ProcessResult r = run(
      ".symbol NAME area=-1\n" +
      use("PEOPLE.DBF") + "  STMT 79\n  CL_TARGET_AREA 1 STMT 120\n" +
      use("CITIES.DBF", "TOWNS") + "  STMT 79\n" + skipBy(1) +
      show("OP_VARSLOT NAME") +  // NAME of the selected area: CITIES
      "  OP_STR \"people\" CL_ALIAS_AREA STMT 120\n" + show("OP_VARSLOT NAME") +
      show("OP_VARNAME \"TOWNS->NAME\"") + "  END\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\n<Rome >\n<Ann  >\n<Rome >\n");
}

TEST_F(ProgramTest, FilterPassesRecordsOver) {
  names("ABC.DBF", {"A", "B", "C", "D"});
  // Record 1 is current straight after the table is opened and passes the filter. One skip from A
  // lands on C, so a record that fails the condition does not count as a step; the third skip runs
  // past D and shows a blank.
  test::ProcessResult r = run(".symbol NAME area=-1\n" + use("ABC.DBF") +
                              "  CL_PENDING { OP_VARSLOT NAME OP_STR \"B\" OP_SNE } STMT 105\n" +
                              show("OP_VARSLOT NAME") + skipBy(1) + show("OP_VARSLOT NAME") +
                              skipBy(1) + show("OP_VARSLOT NAME") + skipBy(1) +
                              show("OP_VARSLOT NAME") + "  END\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\n<A    >\n<C    >\n<D    >\n<     >\n");
}

TEST_F(ProgramTest, RelationByRecordNumber) {
  names("CUST.DBF", {"Ann", "Bob", "Cy"});
  {
    WorkArea& w = create("ORDERS.DBF", {{"CUST", 'N', 3, 0}});
    // These values are record numbers in CUST, out of order on purpose: 2 is Bob, 3 is Cy and 1 is
    // Ann, so an area that merely moved along in step would give the wrong names.
    for (int c : {2, 3, 1}) {
      ASSERT_EQ(appendBlank(w), 0);
      put(w, "CUST", c);
    }
    ASSERT_EQ(closeTable(db_, 0), 0);
  }
  // CUST is opened in area 1 and ORDERS in area 0, and the NAME symbol is tied to the alias CUST,
  // so it shows where the relation has moved that area. The go to the top comes after the relation
  // is set and brings CUST to Bob. After STMT 156 the same move no longer carries CUST along: it
  // stays on Ann, where an active relation would show Bob again.
  test::ProcessResult r = run(
      ".symbol CUST area=-1\n.symbol NAME area=-1 alias=CUST\n"
      "  CL_TARGET_AREA 1 STMT 120\n" +
      use("CUST.DBF") + "  CL_TARGET_AREA 0 STMT 120\n" + use("ORDERS.DBF") +
      "  CL_PENDING { OP_VARSLOT CUST } CL_TARGET_AREA 1 STMT 107\n  STMT 79\n" +
      show("OP_VARSLOT NAME") + skipBy(1) + show("OP_VARSLOT NAME") + skipBy(1) +
      show("OP_VARSLOT NAME") + "  STMT 156\n" + "  STMT 79\n" + show("OP_VARSLOT NAME") +
      "  END\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "\n<Bob  >\n<Cy   >\n<Ann  >\n<Ann  >\n");
}

TEST_F(ProgramTest, DeleteAndRecallOverScopes) {
  names("ABC.DBF", {"A", "B", "C"});
  // The first STMT 129 marks the three records, the second takes the mark off where NAME is B, and
  // the last, run after the move to record 3, takes it off C. A keeps its mark, which shows that
  // neither of the later two reached further than it was told to.
  test::ProcessResult r = run(".symbol NAME area=-1\n" + use("ABC.DBF") +
                              "  STMT 79\n  CL_SCOPE_WORD 0 STMT 129\n"
                              "  CL_PENDING { OP_VARSLOT NAME OP_STR \"B\" OP_SEQ } "
                              "CL_SCOPE_WORD 0 OP_OPTION1 1 STMT 129\n"
                              "  OP_INT 3 CL_NUMBER_A STMT 158\n"
                              "  CL_SCOPE_WORD 90 OP_OPTION1 1 STMT 129\n  END\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(rows("ABC.DBF"), (std::vector<std::string>{"*A", " B", " C"}));
}

TEST_F(ProgramTest, ReplaceWithScopeAndCommit) {
  names("ABC.DBF", {"A", "B", "C", "D"});
  // The replace starts at record 2 with a count of 2, so B and C change while A before them and D
  // after them stay. OP_CONCAT_TRIM drops the padding before joining: a plain join of "B    " and
  // "x" would put the x in the sixth place, past the field's width of 5.
  test::ProcessResult r = run(".symbol NAME area=-1\n" + use("ABC.DBF") +
                              "  OP_INT 2 CL_NUMBER_A STMT 158\n"
                              "  OP_SLOTREF NAME OP_BLOCK { OP_VARSLOT NAME OP_STR \"x\" OP_CONCAT_TRIM } "
                              "CL_VAR_EXPR_LIST 1 OP_INT 2 CL_NUMBER_A CL_SCOPE_WORD 1 STMT 99\n"
                              "  STMT 163\n  END\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(rows("ABC.DBF"), (std::vector<std::string>{" A", " Bx", " Cx", " D"}));
}

TEST_F(ProgramTest, ListStructure) {
  names("ABC.DBF", {"A"}, {{"QTY", 'N', 6, 2}, {"NOTE", 'M', 10, 0}});
  // The table is made with one record and the program appends another before listing, so the count
  // of 2 includes the new one. The total width is 22: 5 + 6 + 10 for the fields and 1 for the
  // deletion mark.
  test::ProcessResult r = run(use("ABC.DBF") + "  STMT 90\n  STMT 128\n  END\n");
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* want :
       {"Structure for database: ", "ABC.DBF", "\nNumber of Data Records: 2",
        "\nField   Field Name  Type            Width   Dec",
        "\n1       NAME        Character           5     0",
        "\n2       QTY         Numeric             6     2",
        "\n3       NOTE        Memo               10     0",
        "\n**Total**                              22"})
    EXPECT_NE(r.out.find(want), std::string::npos) << want << "\n" << r.out;
}

// Memo texts of the sizes around block ends travel through a program:
// REPLACE COPY WITH TEXT copies each record's memo into a second field.
TEST_F(ProgramTest, MemoRoundTrips) {
  // 510 and 1022 are two short of 512 and 1024, and 511 is one short of 512; 0 is the empty memo,
  // and 5000 is far past the others.
  const size_t sizes[] = {0, 510, 511, 1022, 5000};
  {
    WorkArea& w = create("MEMOS.DBF", {{"NAME", 'C', 5, 0}, {"TEXT", 'M', 10, 0},
                                       {"COPY", 'M', 10, 0}});
    for (size_t n : sizes) {
      ASSERT_EQ(appendBlank(w), 0);
      put(w, "NAME", std::to_string(n));
      // The letter depends on the size, so a memo taken from a neighbour shows up: 510 % 26 is 16,
      // which gives 'q', and 511 gives 'r'. 1022 and 5000 both give 'i' and are told apart by
      // length.
      put(w, "TEXT", std::string(n, static_cast<char>('a' + n % 26)));
    }
    ASSERT_EQ(closeTable(db_, 0), 0);
  }
  test::ProcessResult r = run(".symbol TEXT area=-1\n.symbol COPY area=-1\n" + use("MEMOS.DBF") +
                              "  OP_SLOTREF COPY OP_BLOCK { OP_VARSLOT TEXT } CL_VAR_EXPR_LIST 1 "
                              "CL_SCOPE_WORD 0 STMT 99\n  END\n");
  EXPECT_EQ(r.status, 0) << r.err;
  fileTableInit(40);
  WorkArea& w = open("MEMOS.DBF");
  size_t i = 0;
  for (int rc = goTop(w); rc == 0; rc = quorix::skip(w, 1), ++i) {
    // Stops before a surplus record could index past the array; the check after the loop catches a
    // missing one.
    ASSERT_LT(i, std::size(sizes));
    std::string expected(sizes[i], static_cast<char>('a' + sizes[i] % 26));
    EXPECT_EQ(memoText(w, "COPY"), expected) << sizes[i] << " bytes";
    // The source is read again as well, since writing the copies into the same memo file must not
    // damage it.
    EXPECT_EQ(memoText(w, "TEXT"), expected) << sizes[i] << " bytes";
  }
  EXPECT_EQ(i, std::size(sizes));
}

// STORE into a field of the current area and into ALIAS->FIELD of another;
// the records reach the tables when the program ends.
TEST_F(ProgramTest, StoreIntoFields) {
  names("PEOPLE.DBF", {"Ann"});
  names("CITIES.DBF", {"Oslo"});
  // CITIES is the selected area when both stores run. The first goes through the symbol to the
  // current area, the second by the name PEOPLE->NAME to the area that is not selected, and
  // neither table is closed or committed by a statement before END.
  test::ProcessResult r = run(".symbol NAME area=-1\n" + use("PEOPLE.DBF") + "  STMT 79\n" +
                              "  CL_TARGET_AREA 1 STMT 120\n" + use("CITIES.DBF") +
                              "  STMT 79\n"
                              "  OP_SLOTREF NAME OP_STR \"Rome\" OP_OPTION1 1 STMT 70\n"
                              "  OP_NAME \"PEOPLE->NAME\" OP_STR \"Bea\" OP_OPTION1 1 STMT 70\n"
                              "  END\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(rows("PEOPLE.DBF"), (std::vector<std::string>{" Bea"}));
  EXPECT_EQ(rows("CITIES.DBF"), (std::vector<std::string>{" Rome"}));
}

// ? RECNO(), RECCOUNT(), BOF(), EOF() on a new line.
std::string showPosition() {
  // The four blocks form one list, so the values share a line, in the order the test compares
  // them. The count after CL_EXPR_LIST has to match the number of blocks.
  return "  STMT 134\n  OP_BLOCK { OP_INT 0 OP_CALL 85 } OP_BLOCK { OP_INT 0 OP_CALL 105 } "
         "OP_BLOCK { OP_INT 0 OP_CALL 59 } OP_BLOCK { OP_INT 0 OP_CALL 58 } "
         "CL_EXPR_LIST 4 STMT 69\n";
}

TEST_F(ProgramTest, WorkAreaFunctionsAtBothEndsAndWhileAppending) {
  names("ABC.DBF", {"A", "B", "C"});
  names("EMPTY.DBF", {});
  test::ProcessResult r = run(use("ABC.DBF") + "  STMT 79\n" + showPosition() + skipBy(-1) +
                              showPosition() + "  OP_OPTION1 2 STMT 158\n" + skipBy(1) +
                              showPosition() + "  STMT 90\n" + showPosition() +
                              "  CL_TARGET_AREA 1 STMT 120\n" + use("EMPTY.DBF") +
                              "  STMT 79\n" + showPosition() + "  END\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines;
  // Splits by hand and keeps empty lines. As the output begins with a line break, lines[0] is
  // empty and the five position reports are lines[1] to lines[5].
  for (size_t at = 0; at < r.out.size();) {
    size_t end = r.out.find('\n', at);
    if (end == std::string::npos) end = r.out.size();
    lines.push_back(r.out.substr(at, end - at));
    at = end + 1;
  }
  // Numbers are compared without their padding.
  auto words = [](const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
  };
  ASSERT_GE(lines.size(), 6u) << r.out;
  using W = std::vector<std::string>;
  EXPECT_EQ(words(lines[1]), (W{"1", "3", ".F.", ".F."}));
  // A step back from the first record gives record number 0 and sets BOF().
  EXPECT_EQ(words(lines[2]), (W{"0", "3", ".T.", ".F."}));
  // Past the end the record number is one more than the count: 3 + 1 = 4.
  EXPECT_EQ(words(lines[3]), (W{"4", "3", ".F.", ".T."}));
  // The number is the same as in the line before, but the count has grown to 4, so record 4 now
  // exists and EOF() is false again.
  EXPECT_EQ(words(lines[4]), (W{"4", "4", ".F.", ".F."})) << "the pending append";
  // Both flags are true at once, and the record number is 0, not count + 1.
  EXPECT_EQ(words(lines[5]), (W{"0", "0", ".T.", ".T."})) << "an empty table";
}

// Adds 1 to N of record 1 ten thousand times, each under RLOCK() with a
// retry loop.
const char* kAddUnderLock =
    ".symbol N area=-1\n.symbol I area=-1\n"
    "  STMT 79\n"
    "  OP_SLOTREF I OP_INT 0 OP_OPTION1 1 STMT 70\n"
    "@LOOP:\n"
    "  OP_INT @DONE OP_VARSLOT I OP_INT 10000 OP_NLT OP_JUMPFALSE\n"
    "@RETRY:\n"
    "  OP_INT @LOCKED OP_CALL 77 OP_NOT OP_JUMPFALSE\n"
    "  OP_INT @RETRY OP_JUMP\n"
    "@LOCKED:\n"
    "  OP_SLOTREF N OP_BLOCK { OP_VARSLOT N OP_INT 1 OP_ADD } CL_VAR_EXPR_LIST 1 "
    "CL_SCOPE_WORD 90 STMT 99\n"
    "  OP_SLOTREF I OP_VARSLOT I OP_INT 1 OP_ADD OP_OPTION1 1 STMT 70\n"
    "  OP_INT @LOOP OP_JUMP\n"
    "@DONE:\n"
    "  STMT 113\n"
    "  END\n";

TEST_F(ProgramTest, TwoProgramsAddingUnderRecordLocksLoseNoUpdate) {
  {
    WorkArea& w = create("COUNTER.DBF", {{"N", 'N', 8, 0}});
    ASSERT_EQ(appendBlank(w), 0);
    // The counter needs a known start, as the final value is compared exactly.
    put(w, "N", 0);
    ASSERT_EQ(closeTable(db_, 0), 0);
  }
  // The listing is assembled once and both processes run the same file. The USE goes in front
  // because kAddUnderLock itself opens no table.
  std::string program = assemble(use("COUNTER.DBF") + kAddUnderLock);
  test::ProcessResult results[2];
  // runProgram waits for its process to end, so one of the two needs a thread of its own for them
  // to overlap. Each side writes a different element of `results`, and these are read after the
  // join.
  std::thread other([&] { results[1] = runProgram(program); });
  results[0] = runProgram(program);
  other.join();
  for (const auto& r : results) EXPECT_EQ(r.status, 0) << r.err;
  fileTableInit(40);
  WorkArea& w = open("COUNTER.DBF");
  ASSERT_EQ(goTop(w), 0);
  // Twice 10000. If one program read N before the other's addition and wrote after it, that
  // addition would be gone and the sum would fall short.
  EXPECT_EQ(fieldNumber(field(w, "N")), 20000);
}

// A program appending records without end is killed; the table opens with
// every record it wrote, and its header counts none that is missing.
TEST_F(ProgramTest, KillDuringAnAppendLoopLosesNoWrittenRecord) {
  {
    WorkArea& w = create("LOG.DBF", {{"SEQ", 'N', 8, 0}, {"TEXT", 'C', 20, 0}});
    (void)w;
    ASSERT_EQ(closeTable(db_, 0), 0);
  }
  std::string program = assemble(
      ".symbol SEQ area=-1\n.symbol TEXT area=-1\n.symbol I area=-1\n" + use("LOG.DBF") +
      "  OP_SLOTREF I OP_INT 0 OP_OPTION1 1 STMT 70\n"
      "@LOOP:\n"
      "  STMT 90\n"
      "  OP_SLOTREF I OP_VARSLOT I OP_INT 1 OP_ADD OP_OPTION1 1 STMT 70\n"
      "  OP_SLOTREF SEQ OP_BLOCK { OP_VARSLOT I } OP_SLOTREF TEXT "
      "OP_BLOCK { OP_STR \"record\" } CL_VAR_EXPR_LIST 2 CL_SCOPE_WORD 90 STMT 99\n"
      "  OP_INT @LOOP OP_JUMP\n"
      "  END\n");
  // Forked here and not started through runProcess, because the test needs the process number to
  // kill the program while it runs.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int null = ::open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::string quorix = test::binDir() + "/quorix";
    execl(quorix.c_str(), quorix.c_str(), "--batch", program.c_str(), nullptr);
    // Reached if execl fails. The child then ends by itself, and the WIFSIGNALED check below turns
    // that into a failure.
    _exit(127);
  }
  const std::string table = path("LOG.DBF");
  long long seen = 0;
  // Polls the file from outside until its header counts 3000 records. The limit of 2000 rounds of
  // 5 ms, some ten seconds plus the reading, keeps a program that does not append from hanging the
  // test.
  for (int i = 0; i < 2000 && seen < 3000; ++i) {
    usleep(5000);
    std::string bytes = readFile(table);
    // The record count is the 4 bytes at offset 4, so a file shorter than 8 bytes is left for the
    // next round.
    if (bytes.size() >= 8) seen = readLe32(reinterpret_cast<const uint8_t*>(bytes.data()) + 4);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended by itself";
  ASSERT_GE(seen, 3000) << "the program did not append";

  // Read again after waitpid, when the program can no longer change the file; `seen` may be out of
  // date by now.
  std::string bytes = readFile(table);
  const auto* header = reinterpret_cast<const uint8_t*>(bytes.data());
  uint32_t counted = readLe32(header + 4);
  // File size less the header, divided by the record length, both taken from the header. The
  // division drops a tail shorter than a record: with 1 + 8 + 20 = 29 bytes per record, 28 bytes
  // left over count as nothing.
  size_t whole = (bytes.size() - readLe16(header + 8)) / readLe16(header + 10);
  // The count seen while the program ran is a lower limit: a record once counted must still be
  // counted after the kill.
  EXPECT_GE(counted, seen);
  EXPECT_LE(counted, whole);
  // Together with the check above, this allows two cases: with 3001 whole records in the file the
  // header may say 3001 or 3000. A kill after a record is written and before it is counted leaves
  // the second.
  EXPECT_GE(counted + 1, whole) << "at most the record being written is not counted";
  fileTableInit(40);
  WorkArea& w = open("LOG.DBF");
  EXPECT_EQ(w.recordCount, counted);
  uint32_t expected = 1;
  for (int rc = goTop(w); rc == 0; rc = quorix::skip(w, 1), ++expected) {
    // Compares the contents too: a record that was counted but still blank, or written out of
    // turn, would break the sequence.
    ASSERT_EQ(fieldNumber(field(w, "SEQ")), expected);
    ASSERT_EQ(trimmed(fieldText(field(w, "TEXT"))), "record");
  }
  // `expected` starts at 1 and ends one past the last record read, so one less is the number of
  // records walked.
  EXPECT_EQ(expected - 1, counted);
}

}  // namespace
}  // namespace quorix::dbtest
