// The table statements: the items each form compiles to, and the
// mistakes the compiler reports.
#include <gtest/gtest.h>

#include "compiler/source_compiler.h"
#include "tests/compiler/statement_items.h"

namespace quorix {
namespace {

using test::Encoding;
using test::itemsOf;

// Pins the table, index, bulk and BROWSE statements from both sides: what a correct one compiles
// to, and how a wrong one is reported. An Encoding row pairs a source statement with its item
// text, which itemsOf produces for comparison. A Mistake row pairs a bad statement with the
// position and message that compileSource must put in its diagnostics. INSTANTIATE_TEST_SUITE_P
// feeds the rows to the two test bodies, so another statement form usually needs just another row.
// Rows share no state, and their order does not matter.
class Encoded : public ::testing::TestWithParam<Encoding> {};

// The whole item string is compared, so order, spacing and numbers all count: one extra item or a
// swapped pair fails the row.
TEST_P(Encoded, AsDocumented) {
  // Shown when the row fails but not asserted on: a row with the right items and a warning beside
  // them still passes.
  std::string diagnostics;
  EXPECT_EQ(itemsOf(GetParam().source, diagnostics), GetParam().items) << diagnostics;
}

// Work areas are written from 1 and encoded from 0: SELECT 10 gives 9 and SELECT c gives 2. The
// scope word is 0 for ALL, 1 for NEXT, 4 for RECORD and 15 with WHILE; it is 90 when REPLACE,
// DELETE or EDIT has neither scope nor condition. A count or record number goes to CL_NUMBER_A
// just before it. In these record statements FOR fills CL_PENDING and WHILE fills CL_PENDING2, in
// that order even if the source puts WHILE first, as the last RECALL row does. SELECT upper-cases
// a bare alias, while USE keeps the case of a file name.
INSTANTIATE_TEST_SUITE_P(
    Tables, Encoded,
    ::testing::Values(
        // USE opens and goes to the top; USE alone closes.
        Encoding{"USE people", "OP_STR \"people\" CL_FILE_DBF STMT 155 STMT 79"},
        Encoding{"USE people ALIAS folk IN 3",
                 "CL_AREA 2 OP_STR \"people\" CL_FILE_DBF OP_STR \"folk\" CL_TEXT1 OP_OPTION1 1 "
                 "STMT 155 STMT 79"},
        Encoding{"USE (f)", "OP_VARSLOT F CL_FILE_DBF STMT 155 STMT 79"},
        Encoding{"USE", "STMT 113"}, Encoding{"USE IN b", "CL_AREA 1 STMT 113"},
        // Areas by number, letter, PRIMARY / SECONDARY and alias.
        Encoding{"SELECT 10", "CL_TARGET_AREA 9 STMT 120"},
        Encoding{"SELECT c", "CL_TARGET_AREA 2 STMT 120"},
        Encoding{"SELECT SECONDARY", "CL_TARGET_AREA 1 STMT 120"},
        Encoding{"SELECT folk", "OP_STR \"FOLK\" CL_ALIAS_AREA STMT 120"},
        Encoding{"SELECT (name)", "OP_VARSLOT NAME CL_ALIAS_AREA STMT 120"},
        // Positioning.
        Encoding{"GO TOP", "OP_OPTION1 1 STMT 158"},
        Encoding{"GOTO BOTTOM", "OP_OPTION1 2 STMT 158"}, Encoding{"GO", "OP_OPTION1 3 STMT 158"},
        Encoding{"GO 5", "OP_INT 5 CL_NUMBER_A STMT 158"},
        Encoding{"GO RECORD n", "OP_VARSLOT N CL_NUMBER_A STMT 158"},
        Encoding{"SKIP", "OP_INT 1 CL_NUMBER_B STMT 110"},
        Encoding{"SKIP -2", "OP_INT -2 CL_NUMBER_B STMT 110"}, Encoding{"COMMIT", "STMT 163"},
        Encoding{"FLUSH IN 2", "CL_AREA 1 STMT 163"}, Encoding{"CLOSE DATABASES", "STMT 159"},
        // Filters and relations: expressions as inline blocks.
        Encoding{"SET FILTER TO qty > 0", "CL_PENDING { OP_VARSLOT QTY OP_INT 0 OP_NGT } STMT 105"},
        Encoding{"SET FILTER TO", "STMT 105"},
        Encoding{"SET FILTER TO qty > 0 KEY \"A\"",
                 "CL_PENDING { OP_VARSLOT QTY OP_INT 0 OP_NGT } CL_PENDING2 { OP_STR \"A\" } "
                 "OP_OPTION1 1 STMT 105"},
        Encoding{"SET RELATION TO cust INTO b",
                 "CL_PENDING { OP_VARSLOT CUST } CL_TARGET_AREA 1 STMT 107"},
        Encoding{"SET RELATION TO cust INTO cust, k INTO 3",
                 "CL_PENDING { OP_VARSLOT CUST } OP_STR \"CUST\" CL_ALIAS_AREA STMT 107 "
                 "CL_PENDING { OP_VARSLOT K } CL_TARGET_AREA 2 STMT 107"},
        Encoding{"SET RELATION TO", "STMT 156"}, Encoding{"LIST STRUCTURE", "STMT 128"},
        Encoding{"DISPLAY STRUCTURE TO PRINTER", "OP_OPTION1 5 STMT 128"},
        Encoding{"APPEND BLANK", "STMT 90"},
        // The full-screen editor: APPEND alone, EDIT and CHANGE with a
        // scope start and a field list.
        Encoding{"APPEND", "OP_OPTION2 1 STMT 90"},
        Encoding{"EDIT", "CL_VAR_LIST 0 CL_SCOPE_WORD 90 STMT 173"},
        Encoding{"CHANGE RECORD 2 FIELDS a, b",
                 "OP_SLOTREF A OP_SLOTREF B CL_VAR_LIST 2 OP_INT 2 CL_NUMBER_A CL_SCOPE_WORD 4 "
                 "STMT 173"},
        Encoding{"INSERT BEFORE", "OP_OPTION1 1 STMT 162"},
        // REPLACE: the pairs last first, then the scope.
        Encoding{"REPLACE q WITH 1",
                 "OP_SLOTREF Q OP_BLOCK { OP_INT 1 } CL_VAR_EXPR_LIST 1 CL_SCOPE_WORD 90 STMT 99"},
        Encoding{"REPLACE a WITH 1, b->c WITH 2 ALL",
                 "OP_SLOTREF C OP_BLOCK { OP_INT 2 } OP_SLOTREF A OP_BLOCK { OP_INT 1 } "
                 "CL_VAR_EXPR_LIST 2 CL_SCOPE_WORD 0 STMT 99"},
        Encoding{"REPLACE NEXT 3 q WITH 0 FOR ok",
                 "OP_SLOTREF Q OP_BLOCK { OP_INT 0 } CL_VAR_EXPR_LIST 1 OP_INT 3 CL_NUMBER_A "
                 "CL_SCOPE_WORD 1 CL_PENDING { OP_VARSLOT OK } STMT 99"},
        Encoding{"REPLACE q WITH 0 RECORD 4",
                 "OP_SLOTREF Q OP_BLOCK { OP_INT 0 } CL_VAR_EXPR_LIST 1 OP_INT 4 CL_NUMBER_A "
                 "CL_SCOPE_WORD 4 STMT 99"},
        Encoding{"REPLACE q WITH 0 REST WHILE ok",
                 "OP_SLOTREF Q OP_BLOCK { OP_INT 0 } CL_VAR_EXPR_LIST 1 CL_SCOPE_WORD 15 "
                 "CL_PENDING2 { OP_VARSLOT OK } STMT 99"},
        // DELETE and RECALL: FOR alone is ALL, WHILE alone REST, ALL WHILE
        // goes to the top first.
        Encoding{"DELETE", "CL_SCOPE_WORD 90 STMT 129"},
        Encoding{"DELETE FOR ok", "CL_SCOPE_WORD 0 CL_PENDING { OP_VARSLOT OK } STMT 129"},
        Encoding{"DELETE WHILE ok", "CL_SCOPE_WORD 15 CL_PENDING2 { OP_VARSLOT OK } STMT 129"},
        Encoding{"RECALL NEXT n", "OP_VARSLOT N CL_NUMBER_A CL_SCOPE_WORD 1 OP_OPTION1 1 STMT 129"},
        Encoding{"RECALL ALL WHILE ok FOR x",
                 "STMT 79 CL_SCOPE_WORD 15 CL_PENDING { OP_VARSLOT X } CL_PENDING2 "
                 "{ OP_VARSLOT OK } OP_OPTION1 1 STMT 129"}));

// The index statements: key and FOR travel as source text; a list of
// index files is opened last first, so that the first named controls.
INSTANTIATE_TEST_SUITE_P(
    Indexes, Encoded,
    ::testing::Values(
        Encoding{"INDEX ON name TO byname",
                 "OP_STR \"name\" CL_TEXT1 OP_STR \"byname\" CL_FILE_NDX OP_OPTION1 0 STMT 143"},
        Encoding{"INDEX ON UPPER(name) + \"x\" TO (f) UNIQUE FOR qty > 1 NEXT 5",
                 "OP_INT 5 CL_NUMBER_A CL_SCOPE_WORD 1 OP_STR \"UPPER(name) + \\\"x\\\"\" "
                 "CL_TEXT1 OP_STR \"qty > 1\" CL_TEXT2 OP_VARSLOT F CL_FILE_NDX OP_OPTION1 14 "
                 "STMT 143"},
        Encoding{"INDEX ON name TO n WHILE ok",
                 "CL_SCOPE_WORD 15 CL_PENDING2 { OP_VARSLOT OK } OP_STR \"name\" CL_TEXT1 "
                 "OP_STR \"n\" CL_FILE_NDX OP_OPTION1 8 STMT 143"},
        Encoding{"SET INDEX TO a, \"b\", (c)",
                 "STMT 160 OP_VARSLOT C CL_FILE_NDX STMT 152 OP_STR \"b\" CL_FILE_NDX STMT 152 "
                 "OP_STR \"a\" CL_FILE_NDX STMT 152 STMT 79"},
        Encoding{"SET INDEX TO", "STMT 160"}, Encoding{"CLOSE INDEX", "STMT 160"},
        Encoding{"SET ORDER TO 2", "OP_INT 2 CL_NUMBER_A STMT 171"},
        Encoding{"SET ORDER TO", "OP_INT 1 CL_NUMBER_A STMT 171"},
        Encoding{"USE t INDEX a, b",
                 "OP_STR \"t\" CL_FILE_DBF STMT 155 OP_STR \"b\" CL_FILE_NDX STMT 152 OP_STR "
                 "\"a\" CL_FILE_NDX STMT 152 STMT 79"},
        Encoding{"REINDEX", "STMT 161"},
        Encoding{"SEEK \"x\" + y", "CL_PENDING { OP_STR \"x\" OP_VARSLOT Y OP_CONCAT } STMT 80"},
        Encoding{"FIND Smith  Jones", "CL_PENDING { OP_STR \"Smith  Jones\" } STMT 80"},
        Encoding{"FIND \"abc\"", "CL_PENDING { OP_STR \"abc\" } STMT 80"}));

// The statements that read many records.
INSTANTIATE_TEST_SUITE_P(
    Bulk, Encoded,
    ::testing::Values(
        // COUNT, the statistics, LOCATE and LIST walk every record unless
        // told otherwise; DISPLAY shows the current one.
        Encoding{"COUNT", "CL_VAR_LIST 0 CL_SCOPE_WORD 0 STMT 150"},
        Encoding{"COUNT NEXT 3 TO n",
                 "OP_SLOTREF N CL_VAR_LIST 1 OP_INT 3 CL_NUMBER_A CL_SCOPE_WORD 1 STMT 150"},
        Encoding{"SUM a, b TO x, y FOR ok",
                 "OP_BLOCK { OP_VARSLOT A } OP_BLOCK { OP_VARSLOT B } CL_EXPR_LIST 2 "
                 "OP_SLOTREF X OP_SLOTREF Y CL_VAR_LIST 2 CL_SCOPE_WORD 0 CL_PENDING "
                 "{ OP_VARSLOT OK } STMT 112"},
        Encoding{"AVERAGE a TO x WHILE ok",
                 "OP_BLOCK { OP_VARSLOT A } CL_EXPR_LIST 1 OP_SLOTREF X CL_VAR_LIST 1 "
                 "CL_SCOPE_WORD 15 CL_PENDING2 { OP_VARSLOT OK } STMT 72"},
        Encoding{"STD a TO x",
                 "OP_BLOCK { OP_VARSLOT A } CL_EXPR_LIST 1 OP_SLOTREF X CL_VAR_LIST 1 "
                 "CL_SCOPE_WORD 0 STMT 104"},
        Encoding{"CALC a TO s, m, hi, lo, d",
                 "OP_BLOCK { OP_VARSLOT A } CL_EXPR_LIST 1 OP_SLOTREF S OP_SLOTREF M "
                 "OP_SLOTREF HI OP_SLOTREF LO OP_SLOTREF D CL_VAR_LIST 5 CL_SCOPE_WORD 0 "
                 "STMT 85"},
        Encoding{"LOCATE REST FOR ok", "CL_SCOPE_WORD 5 CL_PENDING { OP_VARSLOT OK } STMT 98"},
        Encoding{"CONTINUE", "STMT 93"},
        Encoding{"LIST", "CL_EXPR_LIST 0 CL_SCOPE_WORD 0 OP_OPTION1 0 STMT 83"},
        Encoding{"LIST FIELDS a, b OFF TO PRINTER",
                 "OP_BLOCK { OP_VARSLOT A } OP_BLOCK { OP_VARSLOT B } CL_EXPR_LIST 2 "
                 "CL_SCOPE_WORD 0 OP_OPTION1 6 STMT 83"},
        Encoding{"DISPLAY a",
                 "OP_BLOCK { OP_VARSLOT A } CL_EXPR_LIST 1 CL_SCOPE_WORD 90 "
                 "OP_OPTION1 1 STMT 83"},
        Encoding{"DISPLAY MEMORY", "OP_OPTION1 0 STMT 177"},
        Encoding{"JOIN WITH b TO t FOR ok FIELDS a, b->c",
                 "OP_STR \"t\" CL_FILE_DBF CL_TARGET_AREA 1 OP_SLOTREF A OP_SLOTREF C "
                 "OP_OPTION1 2 CL_VAR_LIST 2 CL_PENDING { OP_VARSLOT OK } STMT 132"},
        Encoding{"UPDATE ON k FROM sales REPLACE q WITH q + 1, r WITH 0 RANDOM",
                 "OP_STR \"K\" CL_TEXT1 OP_STR \"SALES\" CL_ALIAS_AREA OP_SLOTREF R OP_BLOCK "
                 "{ OP_INT 0 } OP_SLOTREF Q OP_BLOCK { OP_VARSLOT Q OP_INT 1 OP_ADD } "
                 "CL_VAR_EXPR_LIST 2 CL_SCOPE_WORD 0 OP_OPTION1 1 STMT 131"}));

// One refused statement and the report expected for it. The message may stop early, because the
// test searches for it instead of comparing whole texts; the RECALL RECORD 2 WHILE ok row ends at
// "cannot be combined".
struct Mistake {
  const char* source;
  const char* message;  // "line:col: error: text"
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// Mistake. Without it a failing row would be printed as the raw bytes of two pointers instead of
// the statement.
void PrintTo(const Mistake& m, std::ostream* os) { *os << m.source; }

// A fixture of its own because its parameter type differs from that of Encoded. Prefixes such as
// Tables can serve both, since gtest joins prefix and fixture into the suite name: Tables/Encoded
// and Tables/Refused.
class Refused : public ::testing::TestWithParam<Mistake> {};

TEST_P(Refused, WithItsMessage) {
  // Needed as an output argument; its contents are not looked at, since a refusal is judged by the
  // result and the text.
  std::vector<uint8_t> program;
  std::string diagnostics;
  // The file name given here comes back at the head of the report, where the search below expects
  // it.
  EXPECT_FALSE(compileSource(std::string(GetParam().source) + "\n", "t.prg", program, diagnostics));
  // Putting "t.prg:" before the message ties the text to its file, line and column, so the right
  // words at a wrong column still fail. A search leaves room for the source line and caret that
  // follow the message, and for further errors.
  EXPECT_NE(diagnostics.find(std::string("t.prg:") + GetParam().message), std::string::npos)
      << diagnostics;
}

// The column is normally that of the token that does not fit: in SELECT 11 the number starts at
// column 8. When the line ends too soon it is one past the last character, so the six letters of
// SELECT give 7. A repeated clause is reported at its second keyword, column 15 in USE t ALIAS a
// ALIAS b. EDIT FOR ok differs: its error stands at column 12, behind the whole condition, and not
// at FOR.
INSTANTIATE_TEST_SUITE_P(
    Tables, Refused,
    ::testing::Values(
        Mistake{"SELECT 11", "1:8: error: work areas are numbered 1 to 10, not 11"},
        Mistake{"SELECT 0", "1:8: error: work areas are numbered 1 to 10, not 0"},
        Mistake{"SELECT",
                "1:7: error: expected a work area (1 to 10, A to J or an alias) after "
                "SELECT at the end of the line"},
        Mistake{"USE t IN folk", "1:10: error: IN takes an area number (1 to 10) or letter"},
        Mistake{"USE t ALIAS a ALIAS b", "1:15: error: ALIAS is given twice"},
        Mistake{"USE t INDEX a INDEX b", "1:15: error: INDEX is given twice"},
        Mistake{"GO TOP 3", "1:8: error: unexpected '3' at the end of the statement"},
        Mistake{"SET FILTER qty > 0", "1:12: error: expected TO after SET FILTER before 'qty'"},
        Mistake{"SET FILTER TO qty > 0 KEY",
                "1:26: error: expected an expression at the end of the line"},
        Mistake{"SET RELATION TO k", "1:18: error: expected INTO after the relation's expression"},
        Mistake{"CLOSE ALTERNATE", "1:7: error: CLOSE 'ALTERNATE' is not supported"},
        Mistake{"APPEND x", "1:8: error: unexpected 'x' at the end of the statement"},
        Mistake{"EDIT FOR ok", "1:12: error: EDIT takes no FOR or WHILE condition"},
        Mistake{"EDIT FIELDS 3", "1:13: error: expected a field name before '3'"},
        Mistake{"REPLACE q 1", "1:11: error: expected WITH after the field name before '1'"},
        Mistake{"REPLACE q WITH 1,", "1:18: error: expected a field name before end of line"},
        Mistake{"REPLACE 3 WITH 1", "1:9: error: expected a field name before '3'"},
        Mistake{"REPLACE ALL q WITH 1 ALL", "1:22: error: a second scope: ALL"},
        Mistake{"DELETE FOR a FOR b", "1:14: error: FOR is given twice"},
        Mistake{"DELETE NEXT 2 WHILE ok",
                "1:15: error: WHILE cannot be combined with NEXT or "
                "RECORD"},
        Mistake{"RECALL RECORD 2 WHILE ok", "1:17: error: WHILE cannot be combined"},
        Mistake{"DELETE FILE", "1:12: error: expected a file name at the end of the line"},
        Mistake{"LIST STRUCTURE TO", "1:18: error: expected PRINTER after TO"}));

// The index key is stored as text, yet the compiler must still find where it ends: in INDEX ON
// name x the key stops after name, and x at column 15 stands where TO belongs. A trailing comma
// calls for another file, so the 15 characters of SET INDEX TO a, put the error at column 16. The
// SEEK row stops at "expected", which pins the position but leaves the rest of the wording open.
INSTANTIATE_TEST_SUITE_P(
    Indexes, Refused,
    ::testing::Values(Mistake{"INDEX name TO x", "1:7: error: expected ON after INDEX"},
                      Mistake{"INDEX ON name x", "1:15: error: expected TO after the index key"},
                      Mistake{"INDEX ON name TO x FOR a FOR b", "1:26: error: FOR is given twice"},
                      Mistake{"SET INDEX a", "1:11: error: expected TO after SET INDEX"},
                      Mistake{"SET INDEX TO a,", "1:16: error: expected an index file name"},
                      Mistake{"FIND", "1:5: error: expected the text to find after FIND"},
                      Mistake{"SEEK", "1:5: error: expected"}));

// SUM needs one target for each expression, while CALCULATE turns a single expression into five
// values. A mismatch in these counts is reported at the first expression, column 5 for SUM and 11
// for CALCULATE, although it shows only once the TO list has been read. The limit of 8 expressions
// is reported at the ninth: the digits start at column 5 and stand two apart, so it is at 5 + 8 *
// 2 = 21.
INSTANTIATE_TEST_SUITE_P(
    Bulk, Refused,
    ::testing::Values(
        Mistake{"SUM a, b TO x", "1:5: error: SUM stores 2 values here, and TO names 1"},
        Mistake{"CALCULATE a TO x", "1:11: error: CALCULATE stores 5 values"},
        Mistake{"SUM a", "1:6: error: expected TO after SUM"},
        Mistake{"SUM 1,2,3,4,5,6,7,8,9 TO a", "1:21: error: more than 8 expressions"},
        Mistake{"LOCATE NEXT 3", "1:8: error: LOCATE needs a FOR condition"},
        Mistake{"CONTINUE 3", "1:10: error: unexpected '3'"},
        Mistake{"LIST a OFF b", "1:12: error: a second list of values"},
        Mistake{"JOIN b TO t FOR ok", "1:6: error: expected WITH after JOIN"},
        Mistake{"JOIN WITH b TO t", "1:17: error: JOIN takes a FOR condition"},
        Mistake{"UPDATE ON k FROM b q WITH 1", "1:20: error: expected REPLACE before 'q'"}));

// BROWSE: its clauses in any order, each once.
INSTANTIATE_TEST_SUITE_P(
    Browse, Encoded,
    ::testing::Values(
        Encoding{"BROWSE",
                 "OP_OPTION1 0 CL_FIELD_LIST OP_INT 0 CL_NUMBER_B OP_STR \"\" CL_TEXT2 "
                 "OP_OPTION2 0 STMT 176"},
        Encoding{"BROWSE FIELDS name, city WIDTH 8 TITLE \"People;N\" NOEDIT",
                 "OP_OPTION1 0 CL_FIELD_LIST OP_SLOTREF NAME OP_SLOTREF CITY CL_VAR_LIST 2 "
                 "OP_OPTION1 2 CL_FIELD_LIST OP_INT 8 CL_NUMBER_B OP_STR \"People;N\" CL_TEXT2 "
                 "OP_OPTION2 1 STMT 176"},
        Encoding{"BROWSE NOMODIFY TITLE t WIDTH w + 1",
                 "OP_OPTION1 0 CL_FIELD_LIST OP_VARSLOT W OP_INT 1 OP_ADD CL_NUMBER_B "
                 "OP_VARSLOT T CL_TEXT2 OP_OPTION2 1 STMT 176"}));

// Clauses may come in any order, so a repeat is caught at its own keyword, here the second WIDTH
// at column 16. A word that starts no clause ends the list and is reported as a leftover, like x
// at column 15. FIELDS accepts names only, which is why 3 is refused there though it is valid
// after WIDTH.
INSTANTIATE_TEST_SUITE_P(
    Browse, Refused,
    ::testing::Values(Mistake{"BROWSE WIDTH 3 WIDTH 4", "1:16: error: WIDTH is given twice"},
                      Mistake{"BROWSE FIELDS 3", "1:15: error: expected a field name before '3'"},
                      Mistake{"BROWSE NOEDIT x", "1:15: error: unexpected 'x'"},
                      Mistake{"BROWSE TITLE", "1:13: error: expected an expression"}));

}  // namespace
}  // namespace quorix
