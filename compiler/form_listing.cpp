/*
 * Writes a compiled form as text, one directive per line, from a header directive down to
 * .end_form. Numbers go in as key=value, texts are quoted, and expression blocks are rendered by
 * the caller's function. An absent or empty part gets no directive, so the number on a title or
 * line directive tells which position it has.
 */
#include "compiler/form_listing.h"

#include "language/listing_text.h"

namespace quorix {

namespace {

std::string quoted(const std::string& s) { return quoteListingText(s.data(), s.size()); }

}  // namespace

std::string formListing(const FormImage& form,
                        const std::function<std::string(const FormBlock&)>& block) {
  std::string out;
  auto number = [](const char* key, int v) {
    return std::string(" ") + key + "=" + std::to_string(v);
  };
  if (form.kind == kFormKindReport) {
    const ReportFormImage& r = form.report;
    // Packs the flags into one number: double spacing with an eject after gives 0x02 | 0x10,
    // listed as options=18.
    const int options =
        (r.ejectPerGroup ? kListedEjectPerGroup : 0) |
        (r.doubleSpacing ? kListedDoubleSpacing : 0) | (r.summaryOnly ? kListedSummaryOnly : 0) |
        (r.ejectBefore ? kListedEjectBefore : 0) | (r.ejectAfter ? kListedEjectAfter : 0);
    out += ".report " + form.name + number("width", r.pageWidth) + number("lines", r.linesPerPage) +
           number("left", r.leftMargin) + number("right", r.rightMargin) +
           number("options", options) + "\n";
    for (size_t i = 0; i < r.pageHeadings.size(); ++i)
      if (r.pageHeadings[i])
        out += ".title " + std::to_string(i + 1) + " " + quoted(*r.pageHeadings[i]) + "\n";
    if (!r.group.empty()) out += ".group " + block(r.group) + "\n";
    if (r.groupHeading) out += ".group_heading " + quoted(*r.groupHeading) + "\n";
    if (!r.subgroup.empty()) out += ".subgroup " + block(r.subgroup) + "\n";
    if (r.subgroupHeading) out += ".subgroup_heading " + quoted(*r.subgroupHeading) + "\n";
    // A column's headings follow it without naming it, so this order is what ties them together.
    for (const FormColumn& c : r.columns) {
      out += ".column" + number("width", c.width) + number("total", c.totalled) + " " +
             block(c.contents) + "\n";
      for (size_t k = 0; k < c.headings.size(); ++k)
        if (c.headings[k])
          out += ".column_heading " + std::to_string(k + 1) + " " + quoted(*c.headings[k]) + "\n";
    }
  } else {
    const LabelFormImage& l = form.label;
    out += ".label " + form.name + number("lines", l.lines) + number("width", l.width) +
           number("left", l.leftMargin) + number("blank", l.blankLines) +
           number("spaces", l.spaces) + number("across", l.across) + "\n";
    for (size_t i = 0; i < l.lineExpressions.size(); ++i)
      if (!l.lineExpressions[i].empty())
        out += ".line " + std::to_string(i + 1) + " " + block(l.lineExpressions[i]) + "\n";
  }
  out += ".end_form\n";
  return out;
}

}  // namespace quorix
