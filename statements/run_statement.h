// RUN and WRUN: start another program and go on at once.
#pragma once

namespace quorix {

// Installs the run statement's opcode.
void registerRunStatement();

}  // namespace quorix
