// The window module's entries: the tables of its calls, each checked
// against the size the runtime expects, so that a module of another build
// is refused rather than called wrongly.
#include "platform/dialog_units.h"
#include "platform/progress_dialog.h"
#include "platform/window_calls.h"
#include "platform/window_messages.h"
#include "platform/window_scroll_bars.h"
#include "ui/window_painting_calls.h"

namespace quorix {
namespace {

using namespace platform;

const WindowCalls kWindowCalls = {
#define QUORIX_WINDOW_CALL(result, name, parameters, arguments, fallback) &name,
#define QUORIX_WINDOW_QUERY QUORIX_WINDOW_CALL
#include "platform/window_calls.def"
#undef QUORIX_WINDOW_QUERY
#undef QUORIX_WINDOW_CALL
};

const WindowPaintingCalls kPaintingCalls = {
#define QUORIX_PAINTING_CALL(result, name, parameters, arguments, fallback) &name,
#include "ui/window_painting_calls.def"
#undef QUORIX_PAINTING_CALL
};

}  // namespace
}  // namespace quorix

extern "C" {

__attribute__((visibility("default"))) const quorix::platform::WindowCalls* quorix_window_calls(
    size_t tableSize) {
  return tableSize == sizeof(quorix::kWindowCalls) ? &quorix::kWindowCalls : nullptr;
}

__attribute__((visibility("default"))) const quorix::WindowPaintingCalls*
quorix_window_painting_calls(size_t tableSize) {
  return tableSize == sizeof(quorix::kPaintingCalls) ? &quorix::kPaintingCalls : nullptr;
}

}  // extern "C"
