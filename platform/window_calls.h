// The table of the window side's calls (window_calls.def) that the window
// module hands to the runtime: one pointer per call, to the module's own
// function of that name.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/console_font.h"
#include "platform/file_chooser.h"
#include "platform/memo_editor_window.h"
#include "platform/message_box.h"
#include "platform/picture_file.h"
#include "platform/print_job.h"
#include "platform/socket_watch.h"
#include "platform/window_menu_bar.h"
#include "platform/window_system.h"

namespace quorix::platform {

struct WindowCalls {
#define QUORIX_WINDOW_CALL(result, name, parameters, arguments, fallback) result(*name) parameters;
#define QUORIX_WINDOW_QUERY QUORIX_WINDOW_CALL
#include "platform/window_calls.def"
#undef QUORIX_WINDOW_QUERY
#undef QUORIX_WINDOW_CALL
};

// The name of the module's function that gives its table:
// `const WindowCalls* (size_t tableSize)`, null when the size differs (a
// module of another build).
constexpr const char* kWindowCallsEntry = "quorix_window_calls";

}  // namespace quorix::platform
