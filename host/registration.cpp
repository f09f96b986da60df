#include "host/registration.h"

#include "statements/database_statements.h"
#include "vm/expression_items.h"
#include "host/long_operations.h"
#include "vm/call_stack.h"
#include "statements/core_statements.h"
#include "library/key_functions.h"
#include "library/program_state_functions.h"
#include "statements/setting_words.h"
#include "statements/variable_statements.h"

namespace quorix {

void registerRuntime() {
  static bool done = false;
  if (done) return;
  done = true;
  initExpressions();
  registerInterpreterStatements();
  registerControlStatements();
  registerProgramStateFunctions();
  registerKeyFunctions();
  registerVariableAndOutputStatements();
  registerDatabaseStatements();
  registerSettingStatement();
  installLongOperationProgress();
}

}  // namespace quorix
