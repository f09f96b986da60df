// The shared tokenizer and the keyword tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "language/keyword_codes.h"
#include "language/keywords.h"
#include "language/tokenizer.h"
#include "tests/expr/expression_fixture.h"
#include "vm/function_table.h"

namespace quorix::test {
namespace {

// Checks the tokenizer by turning whole source texts into lists of class, value and text and
// comparing these with expected lists, then probes its reading state directly. Contexts,
// unreading, logical input, the text limit and macro text each get a test that calls the tokenizer
// step by step. The last two tests leave the tokenizer aside and look words up in the keyword
// tables, whose order and codes they pin.
struct Token {
  int cls;
  int value;
  std::string text;
  bool operator==(const Token&) const = default;
};

// GoogleTest finds this by argument lookup and prints tokens readably when a comparison fails,
// instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Token& t) {
  return out << "{" << t.cls << ", " << t.value << ", \"" << t.text << "\"}";
}

std::vector<Token> tokens(const char* text, KeywordContext context = kContextFunction) {
  Tokenizer t;
  t.setSource(text);
  t.setContext(context);
  std::vector<Token> out;
  // The bound keeps a tokenizer that never reports the end from hanging the test; the end token
  // itself is not stored.
  for (int i = 0; i < 50; ++i) {
    int cls = t.next();
    if (cls == kTokenEnd) break;
    out.push_back({cls, t.value(), t.text()});
  }
  return out;
}

// Gives -1 for an unknown word, which no expected code equals.
int code(const char* name) {
  const Keyword* k = lookupKeyword(kFunctionTable, name, std::strlen(name));
  return k ? k->code : -1;
}

struct TokenCase {
  const char* text;
  std::vector<Token> expected;
};

class TokenizerCases : public ExpressionTest, public ::testing::WithParamInterface<TokenCase> {};

TEST_P(TokenizerCases, Classes) {
  EXPECT_EQ(tokens(GetParam().text), GetParam().expected) << GetParam().text;
}

// For numbers and strings the value is the text's length: "12.5" gives 4. A second point starts a
// new number, so "1.2.3" splits into 1.2 and .3, while the point in "1.AND.2" belongs to the
// operator. Names are folded to upper case but quoted text is not. A function word counts as one
// only before a parenthesis, blanks allowed between: the last "upper" is a plain name. A double
// ampersand, a bar or a line end finishes the tokens, yet three ampersands do not.
INSTANTIATE_TEST_SUITE_P(
    Tokens, TokenizerCases,
    ::testing::Values(
        TokenCase{"12.5 + x", {{1, 4, "12.5"}, {3, 0, "+"}, {7, 0, "X"}}},
        TokenCase{"1.AND.2", {{1, 1, "1"}, {5, 0, "AND"}, {1, 1, "2"}}},
        TokenCase{".5", {{1, 2, ".5"}}}, TokenCase{"1.2.3", {{1, 3, "1.2"}, {1, 2, ".3"}}},
        TokenCase{".t. .N. .y. .F.", {{2, 1, "T"}, {2, 0, "N"}, {2, 1, "Y"}, {2, 0, "F"}}},
        TokenCase{".OR. .not. .x.", {{5, 1, "OR"}, {5, 2, "NOT"}, {7, 0, "X"}}},
        TokenCase{"true FALSE", {{2, 1, "TRUE"}, {2, 0, "FALSE"}}},
        TokenCase{"'a b' \"c\" [d]", {{0, 3, "a b"}, {0, 1, "c"}, {0, 1, "d"}}},
        TokenCase{"{07/04/90}", {{10, 0, "07/04/90"}}},
        TokenCase{"> < = <> # >= <= IN",
                  {{4, 0, ">"},
                   {4, 1, "<"},
                   {4, 2, "="},
                   {4, 3, "<>"},
                   {4, 3, "#"},
                   {4, 4, ">="},
                   {4, 5, "<="},
                   {4, 6, "IN"}}},
        TokenCase{"* / ( ) \\ ^ $ -",
                  {{3, 2, "*"},
                   {3, 3, "/"},
                   {3, 4, "("},
                   {3, 5, ")"},
                   {3, 6, "\\"},
                   {3, 7, "^"},
                   {3, 8, "$"},
                   {3, 1, "-"}}},
        TokenCase{"? ?? ! : @",
                  {{9, 42, "?"}, {9, 56, "??"}, {9, 71, "!"}, {9, 117, ":"}, {9, 35, "@"}}},
        TokenCase{", ] ;", {{8, ',', ","}, {8, ']', "]"}, {8, ';', ";"}}},
        TokenCase{"&x", {{12, 0, "&"}, {7, 0, "X"}}},
        TokenCase{"1 &&& 2", {{1, 1, "1"}, {1, 1, "2"}}}, TokenCase{"1 && 2", {{1, 1, "1"}}},
        TokenCase{"1 | 2", {{1, 1, "1"}}}, TokenCase{"1\r\n2", {{1, 1, "1"}}},
        TokenCase{"c:\\dir\\file a->b_1", {{7, 0, "C:\\DIR\\FILE"}, {7, 0, "A->B_1"}}},
        TokenCase{"upper (x) upper",
                  {{11, 0, "UPPER"}, {3, 4, "("}, {7, 0, "X"}, {3, 5, ")"}, {7, 0, "UPPER"}}},
        TokenCase{"SUBS( SUB( LEN",
                  {{11, 4, "SUBS"}, {3, 4, "("}, {7, 0, "SUB"}, {3, 4, "("}, {7, 0, "LEN"}}},
        TokenCase{"note", {{9, kCmdNote, "NOTE"}}}, TokenCase{"\x1a", {{253, 0, ""}}}));

TEST_F(ExpressionTest, KeywordContextsAdvanceFromCommandToClause) {
  // Only the first word is tried as a command; later words are tried as clauses, and those that
  // match none, like CUSTOMER, become identifiers.
  EXPECT_EQ(
      tokens("USE customer INDEX name", kContextCommand),
      (std::vector<Token>{
          {9, kCmdUse, "USE"}, {7, 0, "CUSTOMER"}, {6, kClauseIndex, "INDEX"}, {7, 0, "NAME"}}));
  // Abbreviated commands and clauses, and a first word found nowhere.
  EXPECT_EQ(tokens("REPL x WITH y", kContextCommand).front(), (Token{9, kCmdReplace, "REPL"}));
  EXPECT_EQ(tokens("DISP STRU", kContextCommand).back(), (Token{6, kClauseStructure, "STRU"}));
  EXPECT_EQ(tokens("x = 1", kContextCommand).front(), (Token{7, 0, "X"}));
}

TEST_F(ExpressionTest, UnreadGivesTheSameTokenInTheSameContext) {
  Tokenizer t;
  t.setSource("SET DECIMALS TO 2");
  t.setContext(kContextCommand);
  EXPECT_EQ(t.next(), kTokenCommand);
  // Unreading must restore the context as well as the position, or SET would be looked up among
  // the clauses the second time.
  t.unread();
  EXPECT_EQ(t.next(), kTokenCommand);
  EXPECT_EQ(t.value(), kCmdSet);
  EXPECT_EQ(t.next(), kTokenClause);
  EXPECT_EQ(t.value(), kClauseDecimals);
  // Read again from its start, a clause word can be taken as a name.
  t.rewind();
  // Rewinding went back to the start of DECIMALS, not of the source, so the new context applies to
  // that same word.
  t.setContext(kContextFunction);
  EXPECT_EQ(t.next(), kTokenIdentifier);
  EXPECT_STREQ(t.text(), "DECIMALS");
}

TEST_F(ExpressionTest, LogicalInputReadsYAndN) {
  Tokenizer t;
  t.setSource("y n yes");
  t.setLogicalInput(true);
  EXPECT_EQ(t.next(), kTokenLogical);
  EXPECT_EQ(t.value(), 1);
  EXPECT_EQ(t.next(), kTokenLogical);
  EXPECT_EQ(t.value(), 0);
  // Only the single letters count as logical values; a longer word that starts with one stays a
  // name.
  EXPECT_EQ(t.next(), kTokenIdentifier);
}

TEST_F(ExpressionTest, TokenTextIsCutAt255) {
  const std::string name(300, 'A');
  Tokenizer t;
  t.setSource(name.c_str());
  EXPECT_EQ(t.next(), kTokenIdentifier);
  EXPECT_EQ(t.length(), 255);
  // The 45 characters beyond the limit are consumed with the name, not returned as a second token.
  EXPECT_EQ(t.next(), kTokenEnd);
}

// Subscripts in brackets come whole, blanks and commas included.
TEST_F(ExpressionTest, MacroTextStopsAtDelimiters) {
  struct Case {
    const char* source;
    const char* text;
  };
  for (const Case& c :
       {Case{"  &ab.c-1+2", "&AB.C-1"}, Case{"&grid[i + 1, 2] + 1", "&GRID[I + 1, 2]"}}) {
    SCOPED_TRACE(c.source);
    Tokenizer t;
    t.setSource(c.source);
    char text[256];
    t.readMacroText(true, text);
    EXPECT_STREQ(text, c.text);
    // Reading resumes right where the macro text stopped, at the plus sign. The minus in the first
    // case and the plus inside the brackets did not stop it.
    EXPECT_EQ(t.next(), kTokenArithmetic);
  }
}

TEST(KeywordTables, SortedUniqueAndComplete) {
  for (const KeywordTable* table : {&kCommandTable, &kClauseTable, &kFunctionTable}) {
    // Strictly ascending neighbours prove both the order and the absence of duplicates in one
    // pass.
    for (size_t i = 1; i < table->count; ++i)
      EXPECT_LT(std::strcmp(table->entries[i - 1].name, table->entries[i].name), 0)
          << table->entries[i].name;
  }
  EXPECT_EQ(kFunctionTable.count, 273u);
  // Every named function index has its names in the table with its code.
  int named = 0;
  for (int i = 0; i < kFunctionCount; ++i) {
    const char* name = kFunctionDescriptors[i].name;
    // Indexes without a name have no keyword to look up.
    if (!name) continue;
    ++named;
    EXPECT_EQ(code(name), 0x2C00 + i) << name;
  }
  // Codes differ by index, so these names use 251 separate entries; the other 22 of the 273
  // include words such as AND, IN and NOTE.
  EXPECT_EQ(named, 251);
  EXPECT_EQ(code("TRIM"), 0x2C01);
  EXPECT_EQ(code("REPLICATE"), 0x2C32);
  EXPECT_EQ(code("AND"), 0x1400);
  // A code is the token class times 0x400 plus the value: IN has class 4 and value 6, hence
  // 0x1006.
  EXPECT_EQ(code("IN"), 0x1006);
  EXPECT_EQ(code("NOTE"), 0x2431);
  // The index in the code, 160 here, is not the implementation number.
  EXPECT_EQ(kFunctionDescriptors[0x2CA0 - 0x2C00].implementation, 90);  // ASC
}

TEST(KeywordTables, FourLetterAbbreviationsSelectTheFirstName) {
  // Returning a string makes the checks compare contents rather than pointers; an empty one means
  // no match.
  auto find = [](const KeywordTable& t, const char* w) -> std::string {
    const Keyword* k = lookupKeyword(t, w, std::strlen(w));
    return k ? k->name : "";
  };
  EXPECT_EQ(find(kFunctionTable, "SUBS"), "SUBSTR");
  // Three letters are too few to abbreviate, though a short name such as AT matches when given in
  // full. Letters beyond the full name, as in SUBSTRX, also prevent a match.
  EXPECT_EQ(find(kFunctionTable, "SUB"), "");
  EXPECT_EQ(find(kFunctionTable, "AT"), "AT");
  EXPECT_EQ(find(kFunctionTable, "DATE"), "DATE");
  EXPECT_EQ(find(kFunctionTable, "MEMO"), "MEMOEDIT");
  EXPECT_EQ(find(kFunctionTable, "SUBSTRX"), "");
  EXPECT_EQ(find(kCommandTable, "DISP"), "DISPLAY");
  EXPECT_EQ(find(kCommandTable, "ENDD"), "ENDDO");
  EXPECT_EQ(find(kClauseTable, "DELE"), "DELETED");
  EXPECT_EQ(find(kClauseTable, "DELI"), "DELIMITED");
}

}  // namespace
}  // namespace quorix::test
