#include "vm/machine_hooks.h"

#include "vm/runtime.h"
#include "vm/statement_hooks.h"

namespace quorix {

void noOpTrap(Runtime& rt) { rt.hooks.noOpTrap(rt); }

}  // namespace quorix
