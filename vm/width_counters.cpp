#include "vm/width_counters.h"

#include "vm/runtime.h"
#include "vm/statement_hooks.h"

namespace quorix {

void resetStatementCounters(Runtime& rt) { rt.widths = WidthCounters{}; }

}  // namespace quorix
