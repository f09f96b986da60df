#pragma once

namespace quorix {

// Installs INKEY().
void registerKeyFunctions();

}  // namespace quorix
