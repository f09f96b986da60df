// Report and label forms in the program file: the listing shows them and
// the assembler builds them again, and the loader refuses a form record
// whose parts lie outside it or break a limit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "compiler/listing.h"
#include "core/form_layout.h"
#include "vm/loader.h"

namespace quorix {
namespace {

// The listing is spelled exactly as the printer writes it, since the round trip compares it as
// text. It holds one report and one label, in that order. The refusal tests find their places by
// that order and by the attribute texts, such as "lines=20" of the report.
const char* kListing =
    "; forms\n"
    ".kind 0xFC18\n"
    ".symbol ITEM area=-1\n"
    ".symbol QTY area=-1\n"
    ".report STOCK width=40 lines=20 left=2 right=0 options=17\n"
    ".title 1 \"Stock\"\n"
    ".group OP_BLOCK { OP_VARSLOT ITEM }\n"
    ".group_heading \"Item\"\n"
    ".column width=8 total=0 OP_BLOCK { OP_VARSLOT ITEM }\n"
    ".column_heading 1 \"Item\"\n"
    ".column width=6 total=1 OP_BLOCK { OP_VARSLOT QTY }\n"
    ".column_heading 2 \"Qty\"\n"
    ".end_form\n"
    ".label TAGS lines=2 width=10 left=0 blank=1 spaces=1 across=3\n"
    ".line 2 OP_BLOCK { OP_STR \"x\" }\n"
    ".end_form\n"
    "  CL_LINE 1 OP_STR \"FORMS\" CL_MODULE\n"
    "  END\n";

// A failure here is only recorded, so the caller goes on with whatever bytes the assembler left in
// the program.
std::vector<uint8_t> assembled(const std::string& text) {
  std::vector<uint8_t> program;
  std::string diagnostics;
  EXPECT_TRUE(assembleListing(text, "forms.lst", program, diagnostics)) << diagnostics;
  return program;
}

TEST(FormRecords, ListingRoundTrip) {
  const std::vector<uint8_t> program = assembled(kListing);
  std::string listing;
  ASSERT_TRUE(printListing(program, listing));
  // The 8 skipped characters are "; forms" and its line end. The printer's own first line takes
  // their place, and all the text after it must match byte for byte.
  EXPECT_EQ(listing, std::string("; quorix program listing\n") + (kListing + 8));
}

TEST(FormRecords, AssemblerRefusesFormsTheRuntimeCannotPrint) {
  struct Case {
    const char* name;
    std::string from, to, message;
  };
  // Each edit changes one spot of the good listing. The label case names "lines=2 width=10" in
  // full, because "lines=2" alone would first match the report's "lines=20".
  const Case cases[] = {
      {"page heading fills the page", "lines=20", "lines=7", "7 lines per page leave no room"},
      {"no lines per page", "lines=20", "lines=0", "0 lines per page"},
      {"label of seventeen lines", "lines=2 width=10", "lines=17 width=10", "more than 16 lines"},
      {"no labels across", "across=3", "across=0", "labels across outside 1 to 16"},
      {"end of a form outside one", ".label TAGS", ".end_form\n.label TAGS", "unknown directive"},
  };
  for (const Case& c : cases) {
    std::string text = kListing;
    // Only the first match is replaced. The text must be in kListing: otherwise find gives npos
    // and replace throws std::out_of_range.
    text.replace(text.find(c.from), c.from.size(), c.to);
    std::vector<uint8_t> program;
    std::string diagnostics;
    EXPECT_FALSE(assembleListing(text, "forms.lst", program, diagnostics)) << c.name;
    EXPECT_NE(diagnostics.find(c.message), std::string::npos) << c.name << ": " << diagnostics;
  }
}

// Low byte first: the bytes 0x18 0xFC read as 0xFC18. Nothing checks the range, so both bytes must
// lie inside the vector.
uint16_t get16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
// Keeps the low 16 bits of the value, low byte first: 5000 (0x1388) is stored as 0x88 0x13, and -1
// as 0xFF 0xFF.
void set16(std::vector<uint8_t>& b, size_t at, int v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(static_cast<unsigned>(v) >> 8);
}

// Where the parts of the assembled program's forms lie in the file.
struct FormPlaces {
  size_t table;   // the form table's count word
  size_t report;  // the report record
  size_t label;   // the label record
};

// Byte 10 of the file holds the start of the pool, and the other offsets count from there. After
// the table's count word come entries of 8 bytes with the kind at 2, the record's offset at 4 and
// its length at 6. The report's offset word is thus at table + 6 and the label's at table + 14.
FormPlaces places(const std::vector<uint8_t>& b) {
  const size_t pool = get16(b, 10);
  FormPlaces p{};
  p.table = pool + get16(b, kHeaderFormTable);
  p.report = pool + get16(b, p.table + 2 + 4);
  p.label = pool + get16(b, p.table + 2 + 8 + 4);
  return p;
}

TEST(FormRecords, LoaderRefusesDamagedForms) {
  const std::vector<uint8_t> good = assembled(kListing);
  std::string why;
  // The undamaged program must load with both forms, or the refusals below would prove nothing
  // about the damage.
  ASSERT_NE(parseProgram(good, &why), nullptr) << why;
  ASSERT_EQ(parseProgram(good, &why)->forms.size(), 2u);
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&, const FormPlaces&)> damage;
    const char* reason;
  };
  const Case cases[] = {
      {"table past the pool", [](auto& b, auto&) { set16(b, kHeaderFormTable, 0xFFF0); },
       "form table outside the pool"},
      {"more forms than the table holds", [](auto& b, auto& p) { set16(b, p.table, 5000); },
       "form table outside the pool"},
      {"record past the pool", [](auto& b, auto& p) { set16(b, p.table + 2 + 4, 0xFF00); },
       "form record outside the pool"},
      {"record longer than the pool", [](auto& b, auto& p) { set16(b, p.table + 2 + 6, 0xFFFF); },
       "form record outside the pool"},
      {"unknown kind", [](auto& b, auto& p) { set16(b, p.table + 2 + 2, 7); },
       "form of an unknown kind"},
      {"report shorter than its header", [](auto& b, auto& p) { set16(b, p.table + 2 + 6, 30); },
       "form record is short"},
      {"title outside the record",
       [](auto& b, auto& p) { set16(b, p.report + kReportPageHeadings, 0x7000); },
       "form text outside its record"},
      {"group expression at an odd offset",
       [](auto& b, auto& p) {
         // One more than an even offset is odd, while the place itself hardly moves, so the
         // alignment is what the case tests.
         set16(b, p.report + kReportGroup, get16(b, p.report + kReportGroup) + 1);
       },
       "form expression outside its record or damaged"},
      {"group expression count past the record",
       [](auto& b, auto& p) {
         // The group's offset counts from the report's text area and not from the record, so both
         // offsets are added. The count word lies 2 bytes into the expression.
         const size_t at =
             p.report + get16(b, p.report + kReportTextArea) + get16(b, p.report + kReportGroup);
         set16(b, at + 2, 3000);
       },
       "form expression outside its record or damaged"},
      {"group expression without its end word",
       [](auto& b, auto& p) {
         const size_t at =
             p.report + get16(b, p.report + kReportTextArea) + get16(b, p.report + kReportGroup);
         // One word less cuts the end word off the counted expression, although it is still in the
         // file.
         set16(b, at + 2, get16(b, at + 2) - 1);
       },
       "form expression outside its record or damaged"},
      {"thirty columns", [](auto& b, auto& p) { set16(b, p.report + kReportColumnCount, 30); },
       "form has too many columns"},
      {"column records past the record",
       [](auto& b, auto& p) { set16(b, p.report + kReportColumnRecords, 0x6000); },
       "form record is short"},
      {"column of width 0",
       [](auto& b, auto& p) {
         // The offset of the column records counts from the start of the report record. With no
         // index added, this is the first column.
         set16(b, p.report + get16(b, p.report + kReportColumnRecords) + kColumnWidth, 0);
       },
       "form column width out of range"},
      {"column without contents",
       [](auto& b, auto& p) {
         set16(b, p.report + get16(b, p.report + kReportColumnRecords) + kColumnContents, -1);
       },
       "form expression outside its record or damaged"},
      {"column heading outside the record",
       [](auto& b, auto& p) {
         set16(b, p.report + get16(b, p.report + kReportColumnRecords) + kColumnHeadings, 0x4000);
       },
       "form text outside its record"},
      {"page width 0", [](auto& b, auto& p) { set16(b, p.report + kReportPageWidth, 0); },
       "form page geometry out of range"},
      {"label of seventeen lines",
       [](auto& b, auto& p) { set16(b, p.label + 2 * kLabelLines, 17); },
       "label form lines out of range"},
      {"label across 0", [](auto& b, auto& p) { set16(b, p.label + 2 * kLabelAcross, 0); },
       "label form geometry out of range"},
      {"label line past the record",
       [](auto& b, auto& p) { set16(b, p.label + 2 * (kLabelLineExpressions + 1), 0x5000); },
       "form expression outside its record or damaged"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    // The places are worked out before the damage is done, so a case that overwrites a table word
    // still has the right offsets.
    c.damage(bytes, places(bytes));
    std::string reason;
    EXPECT_EQ(parseProgram(bytes, &reason), nullptr) << c.name;
    // The whole reason is compared, so a refusal by some other check of the loader fails the case.
    EXPECT_EQ(reason, c.reason) << c.name;
  }
}

}  // namespace
}  // namespace quorix
