// The runtime's side of the painting calls (window_painting_calls.def),
// passed to the window module as platform/window_calls.cpp passes the
// platform's.
#include "ui/window_painting_calls.h"

#include "platform/print_job.h"
#include "platform/window_calls.h"
#include "platform/window_module.h"

namespace quorix {
namespace {

using PaintingCallsEntry = const WindowPaintingCalls* (*)(size_t tableSize);
using PlatformCallsEntry = const platform::WindowCalls* (*)(size_t tableSize);

// Only a table that was obtained is kept, so after a failure the next call asks the module again.
const WindowPaintingCalls* paintingCalls() {
  static const WindowPaintingCalls* calls = nullptr;
  if (calls) return calls;
  auto entry = reinterpret_cast<PaintingCallsEntry>(
      platform::windowModuleEntry(kWindowPaintingCallsEntry, true));
  if (entry) calls = entry(sizeof(WindowPaintingCalls));
  return calls;
}

}  // namespace

// `error` is written only on failure. The module has to be loaded before its entries can be asked
// for.
bool loadWindowSide(std::string& error) {
  if (!platform::loadWindowModule()) {
    error = platform::windowModuleError();
    return false;
  }
  auto platformEntry = reinterpret_cast<PlatformCallsEntry>(
      platform::windowModuleEntry(platform::kWindowCallsEntry, false));
  // The platform's table is only tested here and not kept, while paintingCalls() also stores its
  // table for the forwarding functions below.
  if (!platformEntry || !platformEntry(sizeof(platform::WindowCalls)) || !paintingCalls()) {
    error = std::string("the window module ") + platform::kWindowModuleFile +
            " belongs to another build of quorix";
    return false;
  }
  return true;
}

// Defines one forwarding function for each call listed in the .def file. It passes its arguments
// on through the table, or returns the listed fallback when there is no table, so a caller needs
// no check of its own.
#define QUORIX_PAINTING_CALL(result, name, parameters, arguments, fallback)               \
  result name parameters {                                                                \
    if (const WindowPaintingCalls* calls = paintingCalls()) return calls->name arguments; \
    return fallback;                                                                      \
  }
#include "ui/window_painting_calls.def"
#undef QUORIX_PAINTING_CALL

}  // namespace quorix
