// The Qt widgets of a window's controls, children of its client surface.
#pragma once

namespace quorix {

// From now on every control made on a window gets its widget.
void installGuiControls();

}  // namespace quorix
