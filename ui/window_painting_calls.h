// The table of the console's painting calls (window_painting_calls.def)
// that the window module hands to the runtime, beside the platform's
// (platform/window_calls.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/chart_painting.h"
#include "ui/console_record.h"
#include "ui/gui_controls.h"
#include "ui/painted_objects.h"
#include "ui/picture_window.h"

namespace quorix {

struct WindowPaintingCalls {
#define QUORIX_PAINTING_CALL(result, name, parameters, arguments, fallback) \
  result(*name) parameters;
#include "ui/window_painting_calls.def"
#undef QUORIX_PAINTING_CALL
};

// `const WindowPaintingCalls* (size_t tableSize)`, null when the size
// differs.
constexpr const char* kWindowPaintingCallsEntry = "quorix_window_painting_calls";

// Loads the window module and takes both of its tables: what a window run
// does first. False with the reason when it cannot.
bool loadWindowSide(std::string& error);

}  // namespace quorix
