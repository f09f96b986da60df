// LIST and DISPLAY of records: one line per record of the scope, with its
// number, its deletion mark and the listed values.
#include <cstdio>
#include <string>
#include <vector>

#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "statements/bulk_registration.h"
#include "statements/output_router.h"
#include "statements/printer_channel.h"
#include "statements/scope_registers.h"
#include "statements/statement_context.h"
#include "statements/value_list_output.h"
#include "ui/console.h"
#include "ui/keyboard.h"
#include "ui/outside_messages.h"
#include "vm/dispatcher.h"
#include "vm/runtime_compiler.h"

namespace quorix {

namespace {

constexpr int kEscapeKey = 27;

// Every field of the table, each compiled as an expression of its own.
std::vector<CompiledBlock> allFields(Runtime& rt, const WorkArea& w) {
  std::vector<CompiledBlock> blocks;
  for (const VariableRecord& f : w.fields) {
    CodeBuffer buffer;
    compileText(rt, f.name, buffer, w.areaNumber);
    // The end word stands just after the counted words.
    blocks.emplace_back(buffer.words, buffer.words + buffer.count + 1);
  }
  return blocks;
}

// Stops the walk when Esc ends a DISPLAY at one of its pauses.
struct ListingEnded {};

// LIST, or DISPLAY (option word 1 bit 0), which waits for a key after each
// screenful unless the listing goes to the printer (bit 2, TO PRINTER);
// bit 1 (OFF) leaves out the record numbers.
int opList(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  const int option = rt.regs.option1;
  // The expressions may run user functions that refill the registers.
  std::vector<CompiledBlock> owned;
  for (int i = 0; i < kListMax && rt.regs.expressions[i].block; ++i)
    owned.push_back(copyBlock(rt.regs.expressions[i].block));
  if (owned.empty()) owned = allFields(rt, w);
  std::vector<const int16_t*> blocks;
  for (const CompiledBlock& b : owned) blocks.push_back(b.data());
  ScopeWalk walk = scopeFromRegisters(rt);
  StatementContext& sc = statementContext(rt);
  PrintSwitchGuard restore(sc.printer);
  const bool toPrinter = (option & kOptionToPrinter) != 0;
  if (toPrinter) {
    sc.printer.printOn = 1;
    printerEnsureOpen(sc);
  }
  const bool pauses = (option & kOptionDisplay) && !toPrinter;
  int perScreen = consoleScreenRows() - 5;
  int lines = 0;
  try {
    walkRecords(
        w, walk,
        [&] {
          if (pauses && perScreen > 0 && lines == perScreen) {
            // The walk holds its place in the table: nothing may move it.
            const StatementWait inListing;
            if (waitKey() == kEscapeKey) throw ListingEnded{};
            lines = 0;
            perScreen = consoleScreenRows() - 4;
          }
          outputNewline(sc);
          const RecordInfo info = recordInfo(&w);
          char head[16];
          if (option & kOptionRecordsOff)
            std::snprintf(head, sizeof head, "%c", info.deletedMark);
          else
            std::snprintf(head, sizeof head, "%6lu%c",
                          static_cast<unsigned long>(info.recordNumber), info.deletedMark);
          outputText(sc, head);
          writeValueList(rt, blocks.data(), static_cast<int>(blocks.size()));
          ++lines;
        },
        true);
  } catch (const ListingEnded&) {
  }
  return 0;
}

}  // namespace

void registerListRecords() { setStatementHandler(kStmtList, opList); }

}  // namespace quorix
