// The start-up wiring: every hook a run needs is installed in one place,
// and a runtime with any hook missing does not start.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/termination.h"
#include "db/progress.h"
#include "host/wiring.h"
#include "statements/statement_context.h"
#include "ui/close_request.h"
#include "ui/error_text_source.h"
#include "ui/event_loop.h"
#include "ui/keyboard.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

class Wiring : public ::testing::Test {
 protected:
  // Each test begins fully wired, so a test that clears one hook sees the effect of that loss
  // alone.
  void SetUp() override { wireRuntime(rt, statements); }
  // Several hooks are set through free functions and not on the Runtime, so they would outlive
  // this fixture. gtest runs TearDown before the members are destroyed, so unwiring happens while
  // runtime_ and statements still exist.
  void TearDown() override { unwireRuntime(); }

  // Must stay declared above rt: members are initialised in declaration order, and rt is bound to
  // what this pointer holds.
  std::unique_ptr<Runtime> runtime_ = std::make_unique<Runtime>();
  Runtime& rt = *runtime_;
  StatementContext statements;
};

bool names(const std::vector<std::string>& missing, const std::string& hook) {
  return std::find(missing.begin(), missing.end(), hook) != missing.end();
}

TEST_F(Wiring, AWiredRuntimeLacksNoHook) {
  // Comparing with an empty list, not testing empty(), makes a failure print the names of the
  // hooks left out.
  EXPECT_EQ(missingHooks(rt), std::vector<std::string>{});
  EXPECT_EQ(rt.statements, &statements);
  testing::internal::CaptureStderr();
  EXPECT_TRUE(checkWiring(rt));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// SetUp has already installed the process-wide hooks, and a second Runtime shares them. The test
// therefore looks for the fifteen hooks held by the object itself and does not compare the whole
// list.
TEST_F(Wiring, AFreshRuntimeHasNoneOfItsOwnHooks) {
  auto fresh = std::make_unique<Runtime>();
  const std::vector<std::string> missing = missingHooks(*fresh);
  for (const char* hook :
       {"statements", "writeConsole", "waitForKey", "noOpTrap", "findAreaByAlias",
        "storeIndexExpression", "blocksSubProgram", "findField", "refreshField", "storeField",
        "closeTable", "memoText", "pictureData", "evaluateBlock", "fieldsDropped"})
    EXPECT_TRUE(names(missing, hook)) << hook;
}

// Each hook taken away alone is the one the check names, and the start-up
// check then fails with its name on standard error.
struct MissingHook {
  // Must match the text missingHooks reports, since the expected error line is built from it too.
  const char* name;
  // Clears one hook. The entries for process-wide hooks ignore the Runtime they are given.
  std::function<void(Runtime&)> remove;
};

class EachHook : public Wiring, public ::testing::WithParamInterface<MissingHook> {};

TEST_P(EachHook, IsNamedWhenMissing) {
  // The removal has to follow SetUp, whose wiring would otherwise put the hook back.
  GetParam().remove(rt);
  // Equality with a one-name list also shows that clearing this hook does not make another one
  // count as missing.
  EXPECT_EQ(missingHooks(rt), std::vector<std::string>{GetParam().name});
  testing::internal::CaptureStderr();
  EXPECT_FALSE(checkWiring(rt));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string("quorix: start-up failed, hooks not installed: ") + GetParam().name + "\n");
  // Wiring again puts every hook back.
  wireRuntime(rt, statements);
  EXPECT_EQ(missingHooks(rt), std::vector<std::string>{});
}

// gtest finds this by argument-dependent lookup and shows the hook's name as the parameter, where
// it would otherwise dump the bytes of the struct.
void PrintTo(const MissingHook& h, std::ostream* os) { *os << h.name; }

// Fifteen entries clear a member reached through the Runtime and the last eight clear a
// process-wide setter. The reported name can differ from the member: "evaluateBlock" stands for
// database.hooks.evaluate. A new hook needs an entry here to be covered.
INSTANTIATE_TEST_SUITE_P(
    Hooks, EachHook,
    ::testing::Values(
        MissingHook{"statements", [](Runtime& rt) { rt.statements = nullptr; }},
        MissingHook{"writeConsole", [](Runtime& rt) { rt.hooks.writeConsole = nullptr; }},
        MissingHook{"waitForKey", [](Runtime& rt) { rt.hooks.waitForKey = nullptr; }},
        MissingHook{"noOpTrap", [](Runtime& rt) { rt.hooks.noOpTrap = nullptr; }},
        MissingHook{"findAreaByAlias", [](Runtime& rt) { rt.workAreas.findAreaByAlias = nullptr; }},
        MissingHook{"storeIndexExpression",
                    [](Runtime& rt) { rt.workAreas.storeIndexExpression = nullptr; }},
        MissingHook{"blocksSubProgram",
                    [](Runtime& rt) { rt.workAreas.blocksSubProgram = nullptr; }},
        MissingHook{"findField", [](Runtime& rt) { rt.workAreas.findField = nullptr; }},
        MissingHook{"refreshField", [](Runtime& rt) { rt.workAreas.refreshField = nullptr; }},
        MissingHook{"storeField", [](Runtime& rt) { rt.workAreas.storeField = nullptr; }},
        MissingHook{"closeTable", [](Runtime& rt) { rt.workAreas.closeTable = nullptr; }},
        MissingHook{"memoText", [](Runtime& rt) { rt.valueLoaders.memoText = nullptr; }},
        MissingHook{"pictureData", [](Runtime& rt) { rt.valueLoaders.pictureData = nullptr; }},
        MissingHook{"evaluateBlock", [](Runtime& rt) { rt.database.hooks.evaluate = nullptr; }},
        MissingHook{"fieldsDropped",
                    [](Runtime& rt) { rt.database.hooks.fieldsDropped = nullptr; }},
        MissingHook{"errorHook", [](Runtime&) { setErrorHook(nullptr); }},
        MissingHook{"errorRoutine", [](Runtime&) { setErrorRoutine(nullptr); }},
        MissingHook{"hotKeyHook", [](Runtime&) { setHotKeyHook(nullptr); }},
        MissingHook{"terminationWriter", [](Runtime&) { setTerminationWriter(nullptr); }},
        MissingHook{"closeRequest", [](Runtime&) { setCloseRequestHandler(nullptr); }},
        MissingHook{"quit", [](Runtime&) { setQuitHandler(nullptr); }},
        MissingHook{"errorTextSource", [](Runtime&) { setErrorTextSource(nullptr); }},
        MissingHook{"progress", [](Runtime&) { setProgressCallback(nullptr); }}));

}  // namespace
}  // namespace quorix
