#pragma once

namespace quorix {

// Connects the progress of long table operations to the user interface:
// window messages are served while the busy setting (51) is on, and the
// progress dialog follows the work while the progress setting (13) is on.
void installLongOperationProgress();

}  // namespace quorix
