#pragma once

namespace quorix {

// Installs PROCNAME(), PROCLINE() and ERROR() / ERRCODE().
void registerProgramStateFunctions();

}  // namespace quorix
