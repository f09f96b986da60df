// The one place where the layers are wired together: every handler table
// is filled and every hook through which a lower layer calls a higher one
// is installed here, and checked before the first statement runs.
#pragma once
#include <string>
#include <vector>

namespace quorix {

struct Runtime;
struct StatementContext;

// Points `rt` at `statements` and installs every hook for them; the
// handler tables of all layers are filled on the first call. The hooks
// that cannot carry the runtime (the core's error routine, the key hook,
// the progress of long operations) reach this `rt` until the next call.
void wireRuntime(Runtime& rt, StatementContext& statements);

// Fills the handler tables of all layers, once; later calls do nothing,
// so a handler replaced afterwards (a test's or a fuzz target's) stays.
void fillHandlerTables();

// The names of the hooks of `rt` and of the layers below that are not
// installed; empty when every one is.
std::vector<std::string> missingHooks(const Runtime& rt);

// The check of the start-up: false, with the missing hooks named on
// standard error, when any is missing.
bool checkWiring(const Runtime& rt);

// wireRuntime and checkWiring; false when the start-up fails.
bool startRuntime(Runtime& rt, StatementContext& statements);

// The run is over and its runtime goes away: the hooks that hold on to it
// let go (a hook that runs afterwards is a wiring fault and aborts).
void unwireRuntime();

}  // namespace quorix
