// Turning the event steps of an input script into the messages that the
// windows would post for the same action, so that the event loop reads
// them exactly as it reads a user's.
#pragma once
#include <cstdint>
#include <string>

#include "ui/script_input.h"

namespace quorix {

// The control handle and id that scripted push buttons carry.
constexpr intptr_t kScriptedButtonControl = -1;
constexpr int kScriptedButtonId = 1100;

// Posts the messages of one event step (cells are converted with the
// geometry the windows have now).
void postScriptEvent(const ScriptInput& event);

// The text of the oldest scripted push button not yet reported.
std::string takeScriptedButtonText();

}  // namespace quorix
