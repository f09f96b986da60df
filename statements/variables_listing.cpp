// LIST / DISPLAY MEMORY (opcode 177).
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/dates.h"
#include "vm/display_text.h"
#include "vm/operands.h"
#include "vm/width_counters.h"
#include "statements/output_router.h"
#include "statements/printer_channel.h"
#include "vm/statement_registers.h"
#include "core/value_type.h"
#include "vm/variables.h"
#include "statements/variables_memory_statements.h"
#include "vm/variables_table.h"
#include "core/statement_options.h"

namespace quorix {
namespace {

constexpr int kContentsMax = 25;

}  // namespace

void popSkeleton(char out[256]) {
  popString();
  const char* text = gOperands.rightString ? gOperands.rightString : "";
  size_t n = strnlen(text, 255);
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  while (n > 0 && out[n - 1] == ' ') --n;
  out[n] = 0;
}

void variableDisplayText(const VariableRecord& var, char* out) {
  out[0] = 0;
  switch (var.type) {
    case kTypeInteger:
      std::snprintf(out, 201, "%17d", var.value.integer);
      break;
    case kTypeLogical:
      std::strcpy(out, var.value.integer ? ".T." : ".F.");
      break;
    case kTypeDate: {
      char text[kDateTextMax];
      dateToText(var.value.date, text);
      std::snprintf(out, 201, "%s", text);
      break;
    }
    case kTypeNumeric: {
      // Shown as the value itself would be, in its own width and decimals.
      const WidthCounters saved = gWidths;
      gWidths = {var.width, var.decimals};
      numericDisplayText(var.value.numeric, out);
      gWidths = saved;
      break;
    }
    case kTypeCharacter:
      std::snprintf(out, 201, "%s", variableText(&var));
      break;
    default:
      break;
  }
}

int listMemoryStatement() {
  const int16_t savedPrintOn = gPrinter.printOn;
  if (gRegs.option1 & kOptionToPrinter) {
    gPrinter.printOn = 1;
    printerEnsureOpen();
  }
  struct Restore {
    int16_t saved;
    ~Restore() { gPrinter.printOn = saved; }
  } restore{savedPrintOn};

  outputText("\r\nVar     Field Name  Type            Width   Dec   Contents");
  long strings = 0;
  const VariableTable& t = variableTable();
  for (int i = 0; i < t.count; ++i) {
    const VariableRecord& r = t.records[static_cast<size_t>(i)];
    if (!r.name[0]) continue;
    char text[201];
    variableDisplayText(r, text);
    char contents[kContentsMax + 1];
    size_t shown = strnlen(text, kContentsMax);
    std::memcpy(contents, text, shown);
    contents[shown] = 0;
    const char* type = r.type == kTypeInteger ? typeName(kTypeNumeric) : typeName(r.type);
    char line[160];
    std::snprintf(line, sizeof line, "\r\n%-6d  %-11s %-10s   %8d  %4d  %-25s", i + 1, r.name, type,
                  r.width, r.decimals, contents);
    outputText(line);
    if (r.type == kTypeCharacter) strings += r.width;
  }
  char total[64];
  std::snprintf(total, sizeof total, "\nTotal of strings ......   -%ld-.\n", strings);
  outputText(total);
  outputText("\n\n");
  return 0;
}

}  // namespace quorix
