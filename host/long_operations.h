#pragma once
#include <cstdint>

#include "db/progress.h"

namespace quorix {

struct Runtime;

// Long table operations report every this many records.
constexpr uint32_t kLongOperationStep = 50;

// Connects the progress of long table operations in `rt` to the user
// interface: window messages are served while the busy setting (51) is on,
// and the progress dialog follows the work while the progress setting (13)
// is on.
ProgressCallback longOperationProgress(Runtime& rt);

}  // namespace quorix
