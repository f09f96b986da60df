// The event tokens of the input-script notation: user actions on the
// windows, written in braces among the keys.
#pragma once
#include <string>
#include <string_view>

#include "ui/script_input.h"

namespace quorix {

enum class EventTokenResult { kNotEvent, kEvent, kMalformed };

// Reads the text between the braces. kNotEvent when it names no event (it
// may be a key); kMalformed, with a message in `error`, when it names one
// with bad operands.
EventTokenResult parseEventToken(std::string_view token, ScriptInput& out, std::string& error);

// The help lines of the event tokens.
const char* eventTokenHelp();

}  // namespace quorix
