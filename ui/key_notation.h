// The --keys notation of batch mode: typed keys written as text, special
// keys in braces ("abc{Enter}{F2}{Ctrl+Home}{Down*3}").
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ui/script_input.h"

namespace quorix {

// Appends the key codes of `text` to `keys`. Returns false with a message in
// `error` at the first token it cannot read, or at an event token (the keys
// before it are kept).
bool parseKeyNotation(std::string_view text, std::vector<int>& keys, std::string& error);

// The same with event tokens ("{Click 3,10}", see event_tokens.h): keys and
// events in the order written.
bool parseInputScript(std::string_view text, std::vector<ScriptInput>& script, std::string& error);

// Names in the notation are read without regard to case.
bool equalsNoCase(std::string_view a, std::string_view b);

// The key code of a brace name without braces ("Enter", "Ctrl+F3"), or 0.
int keyCodeOfName(std::string_view name);

// The notation of one key code, so that parse(keyNotation(k)) == {k}.
std::string keyNotation(int code);

// Help text for `quorix --help`.
const char* keyNotationHelp();

}  // namespace quorix
