// LIST / DISPLAY MEMORY (opcode 177).
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/dates.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "statements/statement_context.h"
#include "statements/variables_memory_statements.h"
#include "vm/display_text.h"
#include "vm/operands.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"
#include "vm/variables_table.h"
#include "vm/width_counters.h"

namespace quorix {
namespace {

// Matches the %-25s field of the row format below, so a change here needs the same change there.
constexpr int kContentsMax = 25;

}  // namespace

void popSkeleton(Runtime& rt, char out[256]) {
  popString(rt);
  const char* text = rt.operands.rightString ? rt.operands.rightString : "";
  // Reading at most 255 bytes leaves room for the terminator at out[n]. A text of blanks alone
  // becomes the empty string.
  size_t n = strnlen(text, 255);
  for (size_t i = 0; i < n; ++i)
    out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  while (n > 0 && out[n - 1] == ' ') --n;
  out[n] = 0;
}

ReleaseSelection popSelection(Runtime& rt, char out[256]) {
  // For ALL nothing is popped and `out` stays unwritten, so a caller may read it only after kLike
  // or kExcept.
  if (rt.regs.option1 != kSelectLike && rt.regs.option1 != kSelectExcept)
    return ReleaseSelection::kAll;
  popSkeleton(rt, out);
  return rt.regs.option1 == kSelectLike ? ReleaseSelection::kLike : ReleaseSelection::kExcept;
}

void variableDisplayText(Runtime& rt, const VariableRecord& var, char* out) {
  out[0] = 0;
  switch (var.type) {
    case kTypeInteger: std::snprintf(out, 201, "%17d", var.value.integer); break;
    case kTypeLogical: std::strcpy(out, var.value.integer ? ".T." : ".F."); break;
    case kTypeDate: {
      char text[kDateTextMax];
      dateToText(rt.values, var.value.date, text);
      std::snprintf(out, 201, "%s", text);
      break;
    }
    case kTypeNumeric: {
      // Shown as the value itself would be, in its own width and decimals.
      const WidthCounters saved = rt.widths;
      // numericDisplayText is given no width, so the variable's own width and decimals are lent to
      // the runtime's shared counters. They must be put back before returning, or the listing
      // would change how later output is formatted.
      rt.widths = {var.width, var.decimals};
      numericDisplayText(rt, var.value.numeric, out);
      rt.widths = saved;
      break;
    }
    case kTypeCharacter: std::snprintf(out, 201, "%s", variableText(&var)); break;
    default: break;
  }
}

int listMemoryStatement(Runtime& rt) {
  StatementContext& sc = statementContext(rt);
  PrintSwitchGuard restore(sc.printer);
  if (rt.regs.option1 & kOptionToPrinter) {
    sc.printer.printOn = 1;
    printerEnsureOpen(sc);
  }

  outputText(sc, "\r\nVar     Field Name  Type            Width   Dec   Contents");
  long strings = 0;
  const VariableTable& t = rt.variables;
  for (int i = 0; i < t.count; ++i) {
    const VariableRecord& r = t.records[static_cast<size_t>(i)];
    // A record without a name gets no row but still uses up its number: with the second of three
    // records unnamed, the rows are numbered 1 and 3.
    if (!r.name[0]) continue;
    char text[201];
    variableDisplayText(rt, r, text);
    char contents[kContentsMax + 1];
    // The copy stops at 25 characters and may carry no terminator of its own, so one is added
    // after it. A 40-character text shows its first 25.
    size_t shown = strnlen(text, kContentsMax);
    std::memcpy(contents, text, shown);
    contents[shown] = 0;
    // An integer variable is listed under the numeric type's name.
    const char* type = r.type == kTypeInteger ? typeName(kTypeNumeric) : typeName(r.type);
    char line[160];
    std::snprintf(line, sizeof line, "\r\n%-6d  %-11s %-10s   %8d  %4d  %-25s", i + 1, r.name, type,
                  r.width, r.decimals, contents);
    outputText(sc, line);
    // The total adds the recorded widths, not the lengths shown: character variables of width 40
    // and 10 add 50, though only 25 characters of the first appear.
    if (r.type == kTypeCharacter) strings += r.width;
  }
  char total[64];
  std::snprintf(total, sizeof total, "\nTotal of strings ......   -%ld-.\n", strings);
  outputText(sc, total);
  outputText(sc, "\n\n");
  return 0;
}

}  // namespace quorix
