#include "host/wiring.h"

#include <cstdio>
#include <cstdlib>

#include "core/errors.h"
#include "core/termination.h"
#include "db/progress.h"
#include "host/error_routine.h"
#include "host/long_operations.h"
#include "library/builtin_functions.h"
#include "library/library_procedure_calls.h"
#include "statements/chart_statement.h"
#include "statements/core_statements.h"
#include "statements/database_statements.h"
#include "statements/dde_serving.h"
#include "statements/dde_statements.h"
#include "statements/directory_statements.h"
#include "statements/event_routines.h"
#include "statements/input_statements.h"
#include "statements/menu_statements.h"
#include "statements/picture_statements.h"
#include "statements/printer_functions.h"
#include "statements/push_button_statements.h"
#include "statements/run_statement.h"
#include "statements/setting_words.h"
#include "statements/sound_statements.h"
#include "statements/statement_context.h"
#include "statements/variable_statements.h"
#include "statements/window_statements.h"
#include "ui/close_request.h"
#include "ui/console.h"
#include "ui/error_text_source.h"
#include "ui/event_loop.h"
#include "ui/frontend.h"
#include "ui/keyboard.h"
#include "ui/outside_messages.h"
#include "vm/call_stack.h"
#include "vm/expression_items.h"
#include "vm/runtime.h"
#include "vm/variables.h"

namespace quorix {

namespace {

// The runtime the hooks without a runtime parameter work on: they are
// called from places that have none at hand (an error raised anywhere, a
// key read by the console).
Runtime* gWired = nullptr;

Runtime& wired() {
  if (!gWired) {
    std::fprintf(stderr, "quorix: a hook ran while no runtime was wired\n");
    std::abort();
  }
  return *gWired;
}

void writeTerminationText(const char* text, bool onFootRow) {
  if (onFootRow) consoleSetCursor(consoleVisibleRows() - 2, 0);
  consoleStream(text);
}

// A batch run has no one to press the key: take one only if it is there.
void waitForKeyAfterMessage() {
  if (batchMode())
    pollKey();
  else
    waitKey();
}

// The user confirmed "Exit this Program?".
[[noreturn]] void userClosedTheWindow() { terminateRun("User Aborted", kExitNormal); }

// The window system asked the program to end.
[[noreturn]] void quitMessageArrived() { terminateRun("Exit Zarvon", kExitNormal); }

std::string errorTextForBoxes(int number) {
  errorText(number);
  return errorMessage();
}

}  // namespace

void fillHandlerTables() {
  static bool done = false;
  if (done) return;
  done = true;
  initExpressions();
  registerBuiltinFunctions();
  registerInterpreterStatements();
  registerControlStatements();
  registerEventRoutines();
  registerInputStatements();
  registerVariableAndOutputStatements();
  registerDatabaseStatements();
  registerSettingStatement();
  registerDirectoryStatements();
  registerRunStatement();
  registerSoundStatements();
  registerPictureStatements();
  registerChartStatement();
  registerPrinterFunctions();
  registerWindowStatements();
  registerPushButtonStatements();
  registerMenuStatements();
  registerDdeStatements();
}

void wireRuntime(Runtime& rt, StatementContext& statements) {
  fillHandlerTables();
  gWired = &rt;
  rt.statements = &statements;

  // What the machine asks of the layers above it.
  rt.hooks.writeConsole = consoleStream;
  rt.hooks.waitForKey = waitForKeyAfterMessage;
  rt.hooks.noOpTrap = showNoOpTrap;
  rt.workAreas = databaseSeam();
  rt.valueLoaders = databaseValueLoaders();
  rt.database.hooks = engineHooksFor(rt);

  // Errors: the program's ON ERROR routine first, then the error box.
  setErrorHook([](int) { runErrorRoutineOfProgram(wired()); });
  setErrorRoutine([](int number, bool fatal) { runErrorRoutine(wired(), number, fatal); });

  // The console and the dialogs: ON KEY / ON ESCAPE routines, the
  // termination text, the main window's Close and the messages of errors.
  setHotKeyHook([](int key) { return runKeyRoutine(wired(), key); });
  setTerminationWriter(writeTerminationText);
  setCloseRequestHandler(userClosedTheWindow);
  setQuitHandler(quitMessageArrived);
  setErrorTextSource(errorTextForBoxes);

  setProgressCallback(longOperationProgress(rt), kLongOperationStep);
  installDdeServing(rt);

  // At the end of a run, in this order: the DDE conversations end (before
  // the tables close, so that their partners hear of no more records), the
  // variables (arrays included) are released, the alternate file and the
  // printer close, then pending
  // records are written and every table and the remaining files close;
  // the sound stops and its output ends; the menus and the menu bar go;
  // last, the shared libraries the program called into.
  setTerminationSteps({
      [&rt] { endDdeConversations(rt); },
      [&rt] { releaseAllVariables(rt); },
      [&rt] { closeOutputFiles(rt); },
      [&rt] { closeTablesAndFiles(rt); },
      [&rt] { endSound(rt); },
      [&rt] { endMenus(rt); },
      [] { closeLoadedLibraries(); },
  });
}

// A member added to a hook table must be installed above and checked
// below; these fail to compile until it is.
static_assert(sizeof(MachineHooks) == 3 * sizeof(void (*)()));
static_assert(sizeof(WorkAreaSeam) == 7 * sizeof(void (*)()));
static_assert(sizeof(ValueLoaders) == 2 * sizeof(void (*)()));
static_assert(sizeof(EngineHooks) == sizeof(EngineHooks::evaluate) +
                                         sizeof(EngineHooks::fieldsDropped) +
                                         sizeof(EngineHooks::recordNotice));

std::vector<std::string> missingHooks(const Runtime& rt) {
  const struct {
    const char* name;
    bool installed;
  } hooks[] = {
      {"statements", rt.statements != nullptr},
      {"writeConsole", rt.hooks.writeConsole != nullptr},
      {"waitForKey", rt.hooks.waitForKey != nullptr},
      {"noOpTrap", rt.hooks.noOpTrap != nullptr},
      {"findAreaByAlias", rt.workAreas.findAreaByAlias != nullptr},
      {"storeIndexExpression", rt.workAreas.storeIndexExpression != nullptr},
      {"blocksSubProgram", rt.workAreas.blocksSubProgram != nullptr},
      {"findField", rt.workAreas.findField != nullptr},
      {"refreshField", rt.workAreas.refreshField != nullptr},
      {"storeField", rt.workAreas.storeField != nullptr},
      {"closeTable", rt.workAreas.closeTable != nullptr},
      {"memoText", rt.valueLoaders.memoText != nullptr},
      {"pictureData", rt.valueLoaders.pictureData != nullptr},
      {"evaluateBlock", static_cast<bool>(rt.database.hooks.evaluate)},
      {"fieldsDropped", static_cast<bool>(rt.database.hooks.fieldsDropped)},
      {"recordNotice", static_cast<bool>(rt.database.hooks.recordNotice)},
      {"outsideMessages", outsideMessageServerInstalled()},
      {"errorHook", errorHook() != nullptr},
      {"errorRoutine", errorRoutineInstalled()},
      {"hotKeyHook", hotKeyHookInstalled()},
      {"terminationWriter", terminationWriterInstalled()},
      {"closeRequest", closeRequestHandlerInstalled()},
      {"quit", quitHandlerInstalled()},
      {"errorTextSource", errorTextSourceInstalled()},
      {"progress", progressCallbackInstalled()},
  };
  std::vector<std::string> missing;
  for (const auto& hook : hooks)
    if (!hook.installed) missing.emplace_back(hook.name);
  return missing;
}

void unwireRuntime() {
  gWired = nullptr;
  setTerminationSteps({});
  setProgressCallback(nullptr);
  setOutsideMessageServer(nullptr, nullptr);
}

bool checkWiring(const Runtime& rt) {
  const std::vector<std::string> missing = missingHooks(rt);
  if (missing.empty()) return true;
  std::string names;
  for (const std::string& name : missing) names += " " + name;
  std::fprintf(stderr, "quorix: start-up failed, hooks not installed:%s\n", names.c_str());
  return false;
}

bool startRuntime(Runtime& rt, StatementContext& statements) {
  wireRuntime(rt, statements);
  return checkWiring(rt);
}

}  // namespace quorix
