// REPORT FORM: the records of the scope through a report form, with page
// headings, group and subgroup lines, their totals and the grand total.
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/form_layout.h"
#include "core/instruction_set.h"
#include "core/number_text.h"
#include "core/value_type.h"
#include "statements/form_output.h"
#include "statements/form_registration.h"
#include "statements/form_values.h"
#include "statements/scope_registers.h"
#include "statements/setting_words.h"
#include "ui/keyboard.h"
#include "vm/dispatcher.h"
#include "vm/program_image.h"

namespace quorix {

namespace {

// The setting word PAGENO() reads: the report's page number.
constexpr int kPageNumberSetting = 4;
constexpr int kEscapeKey = 27;

// What layOut works out once per column. Entries stand in the order of form_.columns, so headings,
// details and totals index both with the same number.
struct ColumnLayout {
  int position = 0;
  int type = kTypeCharacter;
  int decimals = 0;
};

// One set of totals, one per totalled column in column order.
using Totals = std::array<double, kReportTotalsMax>;

// Prints one report. run drives everything: layOut fixes the columns, then each record goes
// through detail, with newPage and closeTotals called between records. The form and the output are
// held by reference and must outlive the printer.
class ReportPrinter {
 public:
  ReportPrinter(Runtime& rt, const ReportFormImage& form, FormOutput& out, std::string heading,
                int options)
      : rt_(rt), form_(form), out_(out), heading_(std::move(heading)) {
    // The details option wins over both ways of asking for a summary, the form's own flag and the
    // summary option.
    summary_ = (form.summaryOnly || (options & kFormSummary)) && !(options & kFormDetails);
    plain_ = (options & kFormPlain) != 0;
    noEject_ = (options & kFormNoEject) != 0;
  }

  // The area stands on the scope's first record.
  int run(WorkArea& w, ScopeWalk& walk) {
    // Must come first: pageHeading and first() read the positions it fills in.
    layOut();
    std::string group = formValueText(rt_, form_.group);
    std::string subgroup = formValueText(rt_, form_.subgroup);
    if (form_.ejectBefore && out_.printing()) out_.eject();
    pageHeading();
    // Both start true so that the first record prints its group and subgroup lines.
    bool newGroup = true, newSubgroup = true;
    int r = 0;
    // Any non-zero r ends the loop and goes back to opReportForm, which raises everything but end
    // of file.
    while (r == 0) {
      // Every page holds at least one record, whatever the form's length.
      if ((lines_ >= form_.linesPerPage || pageCut_) && recordsOnPage_ && !plain_) newPage();
      if (newGroup && !form_.group.empty()) {
        newline();
        line(spaces(first()) + "**" + labelled(form_.groupHeading, group));
      }
      if (newSubgroup && !form_.subgroup.empty())
        line(spaces(first()) + "**" + labelled(form_.subgroupHeading, subgroup));
      newGroup = newSubgroup = false;
      detail();
      if (form_.doubleSpacing) newline();
      // Esc typed ahead ends the page; the report goes on on the next.
      if (peekKey() == kEscapeKey) {
        pollKey();
        // Only a flag: the page turns at the top of the loop, once another record is known to
        // exist, so Esc at the last record starts no empty page. A plain report has no page turns
        // and ignores it.
        pageCut_ = true;
      }
      r = nextInScope(w, walk);
      if (r != 0) break;
      // Evaluated after the move, so these belong to the next record, while the totals still hold
      // only the finished ones. The totals must be closed before detail adds the new record.
      const std::string nextGroup = formValueText(rt_, form_.group);
      const std::string nextSubgroup = formValueText(rt_, form_.subgroup);
      // Only neighbouring records are compared: the values A, B, A make three groups, so the
      // table's order decides the grouping.
      const bool groupChanged = !form_.group.empty() && nextGroup != group;
      // A new group starts its subgroups afresh, even with the same value.
      const bool subgroupChanged =
          !form_.subgroup.empty() && (nextSubgroup != subgroup || groupChanged);
      if (subgroupChanged) closeTotals(subgroupTotals_, "* SubSubTotal *");
      if (groupChanged) {
        closeTotals(groupTotals_, "** SubTotal **");
        // The page turns after the totals, which stay with their group. newPage also clears
        // recordsOnPage_, so the test at the top of the loop does not turn a second page.
        if (form_.ejectPerGroup && out_.printing() && !plain_) newPage();
      }
      newGroup = groupChanged;
      newSubgroup = subgroupChanged;
      group = nextGroup;
      subgroup = nextSubgroup;
    }
    // The last group's totals before the grand total.
    if (!form_.subgroup.empty()) closeTotals(subgroupTotals_, "* SubSubTotal *");
    if (!form_.group.empty()) closeTotals(groupTotals_, "** SubTotal **");
    // The grand total is left out when no numeric column is totalled.
    if (totalled_ > 0) {
      newline();
      line(spaces(first()) + "*** Total ***");
      totalsLine(reportTotals_);
      newline();
    }
    if (form_.ejectAfter && out_.printing() && !noEject_) out_.eject();
    return r;
  }

 private:
  // A negative count gives no blanks, so text that already reaches past a column's position is
  // simply followed by the next value.
  static std::string spaces(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), ' '); }
  int first() const { return layout_.empty() ? form_.leftMargin : layout_.front().position; }

  static std::string labelled(const std::optional<std::string>& heading, const std::string& value) {
    return heading ? *heading + " " + value : value;
  }

  // Lines must be ended through here, since lines_ decides when the page is full.
  void newline() {
    out_.newline();
    ++lines_;
  }
  void line(const std::string& text) {
    out_.text(text);
    newline();
  }

  // Positions, types and decimals, from the first record.
  void layOut() {
    int sum = 0;
    for (const FormColumn& c : form_.columns) sum += c.width + 1;
    const int count = static_cast<int>(form_.columns.size());
    // Spare width is shared out evenly, remainder dropped. Page width 80, left margin 8, right
    // margin 0 and widths 10, 20 and 9 give sum 42, spare 30 and spacing 10, so the columns start
    // at 8, 29 and 60. Columns too wide for the page keep one blank between them.
    const int spare = std::max(form_.pageWidth - form_.leftMargin - form_.rightMargin - sum, 0);
    const int spacing = count ? spare / count : 0;
    int position = form_.leftMargin;
    for (int i = 0; i < count; ++i) {
      const FormColumn& c = form_.columns[static_cast<size_t>(i)];
      if (i > 0) position += spacing + form_.columns[static_cast<size_t>(i) - 1].width + 1;
      FormValue v = evaluateFormValue(rt_, c.contents);
      layout_.push_back({position, v.type, v.decimals});
      if (c.totalled && v.type == kTypeNumeric) ++totalled_;
    }
  }

  // The count restarts before anything is printed, so heading lines use up part of linesPerPage. A
  // plain report comes here once and gets no page number or date.
  void pageHeading() {
    recordsOnPage_ = false;
    pageCut_ = false;
    lines_ = 0;
    if (!plain_) {
      char page[32];
      std::snprintf(page, sizeof page, "Page No.%4d", pageNumber_);
      std::string text = spaces(first()) + page;
      if (!heading_.empty()) {
        // Centres on the page, less what the line already holds: width 80, a heading of 20
        // characters and 20 already written give 10 blanks, so it starts at position 30.
        const int at = (form_.pageWidth - static_cast<int>(heading_.size())) / 2 -
                       static_cast<int>(text.size());
        text += spaces(at) + heading_;
      }
      line(text);
      char date[32];
      const CalendarDate today = currentDate();
      dateToText(rt_.values, dateFromYMD(today.year, today.month, today.day), date);
      line(spaces(first()) + date);
    }
    const int inside = std::max(form_.pageWidth - 1, 0);
    for (const auto& h : form_.pageHeadings) {
      // An unset heading takes no line; one that is set but empty takes a blank line.
      if (!h) continue;
      const std::string cut = h->substr(0, static_cast<size_t>(inside));
      line(spaces((inside - static_cast<int>(cut.size())) / 2) + cut);
    }
    newline();
    for (size_t k = 0; k < kFormHeadingLines; ++k) {
      std::string text(static_cast<size_t>(inside), ' ');
      bool any = false;
      for (size_t i = 0; i < form_.columns.size(); ++i) {
        const FormColumn& c = form_.columns[i];
        if (!c.headings[k]) continue;
        any = true;
        std::string h = c.headings[k]->substr(0, static_cast<size_t>(c.width));
        int at = layout_[i].position;
        // Headings of numeric columns end where the numbers end: "Price" in a width of 10 moves 5
        // to the right.
        if (layout_[i].type == kTypeNumeric) at += c.width - static_cast<int>(h.size());
        // Columns may lie beyond the page width; the text grows first because replace throws when
        // its position is past the end.
        if (text.size() < static_cast<size_t>(at) + h.size())
          text.resize(static_cast<size_t>(at) + h.size(), ' ');
        text.replace(static_cast<size_t>(at), h.size(), h);
      }
      // The first row without a heading in any column ends the block.
      if (!any) break;
      line(text);
    }
    newline();
    newline();
  }

  void newPage() {
    ++pageNumber_;
    // Stored before the heading and the next record are printed, so expressions that call PAGENO()
    // see the new page.
    setSettingWord(rt_, kPageNumberSetting, static_cast<int16_t>(pageNumber_));
    if (out_.printing()) out_.eject();
    pageHeading();
  }

  // The record's values at their positions; memos wrap within their width.
  void detail() {
    std::vector<std::vector<std::string>> cells;
    size_t rows = 1;
    for (size_t i = 0; i < form_.columns.size(); ++i) {
      const FormColumn& c = form_.columns[i];
      FormValue v = evaluateFormValue(rt_, c.contents);
      std::vector<std::string> pieces;
      if (v.type == kTypeNumeric) {
        char text[kNumberWidthMax + 1];
        // Decimals come from the first record, which keeps details and totals of a column in the
        // same form.
        numberText(rt_.values, v.number, c.width, layout_[i].decimals, text, true);
        pieces.push_back(text);
        if (c.totalled) addToTotals(i, v.number);
      } else if (v.type == kTypeMemo) {
        pieces = wrapped(v.text, c.width);
      } else {
        pieces.push_back(fitted(v.text, c.width));
      }
      rows = std::max(rows, pieces.size());
      cells.push_back(std::move(pieces));
    }
    // Set before the summary return, so pages of a summary report can fill up and turn too.
    recordsOnPage_ = true;
    if (summary_) return;
    for (size_t row = 0; row < rows; ++row) {
      std::string text;
      for (size_t i = 0; i < cells.size(); ++i) {
        if (row >= cells[i].size()) continue;
        text += spaces(layout_[i].position - static_cast<int>(text.size()));
        text += cells[i][row];
      }
      line(text);
    }
  }

  // Breaks at the width, not between words, and at CR, LF or CR LF: "abcdef", CR LF, "gh" in width
  // 4 gives "abcd", "ef" and "gh".
  static std::vector<std::string> wrapped(const std::string& text, int width) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
      std::string piece;
      while (at < text.size() && text[at] != '\r' && text[at] != '\n' &&
             static_cast<int>(piece.size()) < width)
        piece += text[at++];
      // Taken in the same step as the piece, so a line that exactly fills the width leaves no
      // blank row after it.
      if (at < text.size() && text[at] == '\r') ++at;
      if (at < text.size() && text[at] == '\n') ++at;
      out.push_back(fitted(piece, width));
    }
    if (out.empty()) out.push_back(fitted("", width));
    return out;
  }

  // A slot is the number of totalled numeric columns to the left: with only the second and fourth
  // columns totalled, the fourth uses slot 1. totalsLine counts by the same test and must stay in
  // step.
  void addToTotals(size_t column, double x) {
    int slot = 0;
    for (size_t i = 0; i < column; ++i)
      if (form_.columns[i].totalled && layout_[i].type == kTypeNumeric) ++slot;
    // Totalled columns beyond kReportTotalsMax get no total.
    if (layout_[column].type != kTypeNumeric || slot >= kReportTotalsMax) return;
    reportTotals_[static_cast<size_t>(slot)] += x;
    if (!form_.group.empty()) groupTotals_[static_cast<size_t>(slot)] += x;
    if (!form_.subgroup.empty()) subgroupTotals_[static_cast<size_t>(slot)] += x;
  }

  // Zeroes the set after printing, ready for the next group. The report's totals do not pass
  // through here.
  void closeTotals(Totals& totals, const char* title) {
    line(spaces(first()) + title);
    totalsLine(totals);
    totals.fill(0);
  }

  void totalsLine(const Totals& totals) {
    std::string text;
    size_t slot = 0;
    for (size_t i = 0; i < form_.columns.size() && slot < totals.size(); ++i) {
      const FormColumn& c = form_.columns[i];
      if (!c.totalled || layout_[i].type != kTypeNumeric) continue;
      char number[kNumberWidthMax + 1];
      numberText(rt_.values, totals[slot++], c.width, layout_[i].decimals, number, true);
      text += spaces(layout_[i].position - static_cast<int>(text.size()));
      text += number;
    }
    line(text);
  }

  Runtime& rt_;
  const ReportFormImage& form_;
  FormOutput& out_;
  const std::string heading_;
  bool summary_ = false, plain_ = false, noEject_ = false;
  std::vector<ColumnLayout> layout_;
  int totalled_ = 0;
  int pageNumber_ = 1;
  int lines_ = 0;
  bool recordsOnPage_ = false;
  bool pageCut_ = false;
  // The braces zero the arrays; without them the sums would start from indeterminate values.
  Totals reportTotals_{}, groupTotals_{}, subgroupTotals_{};
};

// Option word 1: core/form_layout.h. The form's name in text register 2,
// the HEADING text in text register 1, the TO FILE name in the file name
// register.
int opReportForm(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  const int options = rt.regs.option1;
  // User functions in the form's expressions may refill the registers.
  const std::string name = rt.regs.text2;
  const std::string heading = (options & kFormHeading) ? rt.regs.text1 : "";
  const std::string fileName = rt.regs.fileName;
  const FormImage* form = findForm(rt.program->forms, name, kFormKindReport);
  if (!form) raiseErrorWithText(name, kErrNotFoundOrRenameFailed);
  ScopeWalk walk = scopeFromRegisters(rt);
  // Must live until the walk ends. Scopes of a single record gain nothing from reading ahead.
  ScanMode scan(w, walk.scope != kScopeCurrent && walk.scope != kScopeRecord);
  // A file is emptied even when no record is in scope: it never shows an
  // earlier report as this one.
  std::optional<FormOutput> out;
  if (options & kFormToFile) out.emplace(rt, options, fileName);
  int r = firstInScope(w, walk);
  if (r == 0) {
    // Set before the printer runs, because layOut already evaluates expressions that may ask for
    // the page number.
    setSettingWord(rt, kPageNumberSetting, 1);
    // Output other than a file is opened only once a record is found, so an empty scope prints
    // nothing.
    if (!out) out.emplace(rt, options, fileName);
    ReportPrinter printer(rt, form->report, *out, heading, options);
    r = printer.run(w, walk);
  }
  if (r != kErrEndOfFile) raiseOnError(w, r);
  return 0;
}

}  // namespace

void registerReportForm() { setStatementHandler(kStmtReportForm, opReportForm); }

}  // namespace quorix
