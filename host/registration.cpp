#include "host/registration.h"

#include "db/database_statements.h"
#include "expr/expression_items.h"
#include "host/long_operations.h"
#include "interp/call_stack.h"
#include "interp/core_statements.h"
#include "interp/key_functions.h"
#include "interp/program_state_functions.h"
#include "interp/setting_words.h"
#include "interp/variable_statements.h"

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
