// The runtime's side of the window calls (window_calls.def): each passes
// the call to the window module's function of the same name. The module's
// own functions bind inside the module, so these never call themselves.
#include "platform/window_calls.h"

#include "platform/dialog_units.h"
#include "platform/progress_dialog.h"
#include "platform/window_messages.h"
#include "platform/window_module.h"
#include "platform/window_scroll_bars.h"

namespace quorix::platform {
namespace {

using WindowCallsEntry = const WindowCalls* (*)(size_t tableSize);

// The module's table; null when it is not loaded (and `load` is false) or
// will not load.
const WindowCalls* windowCalls(bool load) {
  static const WindowCalls* calls = nullptr;
  if (calls) return calls;
  auto entry = reinterpret_cast<WindowCallsEntry>(windowModuleEntry(kWindowCallsEntry, load));
  if (entry) calls = entry(sizeof(WindowCalls));
  return calls;
}

const FrameMetrics& defaultFrameMetrics() {
  static const FrameMetrics metrics;
  return metrics;
}

}  // namespace

#define QUORIX_WINDOW_CALL(result, name, parameters, arguments, fallback)           \
  result name parameters {                                                          \
    if (const WindowCalls* calls = windowCalls(true)) return calls->name arguments; \
    return fallback;                                                                \
  }
#define QUORIX_WINDOW_QUERY(result, name, parameters, arguments, fallback)           \
  result name parameters {                                                           \
    if (const WindowCalls* calls = windowCalls(false)) return calls->name arguments; \
    return fallback;                                                                 \
  }
#include "platform/window_calls.def"
#undef QUORIX_WINDOW_QUERY
#undef QUORIX_WINDOW_CALL

}  // namespace quorix::platform
