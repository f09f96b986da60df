// The interpreter's state in one object. Every statement handler,
// expression item, clause item and built-in function receives it by
// reference, and what they call deeper down gets it (or the part it needs)
// as a parameter. The host creates the one instance of a run, points it at
// the statement layer's state and installs its hooks before the first
// statement runs.
#pragma once
#include <cstdint>
#include <memory>

#include "core/value_settings.h"
#include "db/database.h"
#include "db/program_files.h"
#include "vm/call_stack.h"
#include "vm/dispatcher.h"
#include "vm/display_text.h"
#include "vm/evaluation_stack.h"
#include "vm/get_list.h"
#include "vm/loader.h"
#include "vm/machine_hooks.h"
#include "vm/operands.h"
#include "vm/program_image.h"
#include "vm/routine_cache.h"
#include "vm/runtime_compiler.h"
#include "vm/statement_registers.h"
#include "vm/statement_translation.h"
#include "vm/temporaries.h"
#include "vm/variable_values.h"
#include "vm/variables_table.h"
#include "vm/width_counters.h"
#include "vm/work_area_seam.h"

namespace quorix {

// The state of the statement layer above the machine (alternate file,
// printer channel, output settings, event routines, setting words). The
// machine only carries the pointer for the statement handlers.
struct StatementContext;

struct Runtime {
  Runtime() = default;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // What the item loop touches comes first.
  DispatcherState dispatch;
  EvaluationStack stack;
  OperandRegisters operands;
  WidthCounters widths;
  StatementRegisters regs;                // the statement registers (rt.regs.option1 ...)
  std::unique_ptr<ProgramImage> program;  // the loaded image, or none
  // Counts the installs and releases of images, so that what was learnt
  // from one image is not taken for the next.
  uint32_t programGeneration = 0;
  CallStack calls;
  ChainTable chain;       // the program files a sub-program returns to
  RoutineCache routines;  // the routine each call site found last
  // The loop statements of the image, decoded when it was attached.
  StatementTranslations translations;
  VariableTable variables;
  TemporaryRing temporaries;
  DisplayBuffer display;  // the text of the last value made text
  MacroBuffers macros;    // the code buffers of run-time compiled text
  ValueSettings values;
  Database database{values};
  ProgramFiles programFiles;  // the files FOPEN and FCREATE opened
  // The calls the machine makes upward; the host installs all of them.
  MachineHooks hooks;
  WorkAreaSeam workAreas;
  ValueLoaders valueLoaders;
  GetList gets;  // the pending GETs and the READ state
  StatementContext* statements = nullptr;
};

// Makes sure `count` operand words follow `pos` inside the current statement
// or block; raises error 44 otherwise. Inline: every operand item asks.
inline void requireWords(const Runtime& rt, const int16_t* pos, int count) {
  if (count < 0 || pos < rt.dispatch.statementStart || rt.dispatch.statementEnd - pos < count)
    operandWordsMissing();
}

}  // namespace quorix
