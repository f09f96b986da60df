// Splitting an argument text into words the way a POSIX shell splits a
// simple command, without any expansion: blanks separate words, single
// quotes keep everything up to the next single quote, double quotes keep
// everything except that a backslash escapes $ ` " \ and a line end, and a
// backslash outside quotes keeps the next character. Nothing else ($, *, ~)
// is special, so the words are exactly what was written.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace quorix::platform {

// The words of `text`; nothing when a quote is left open or the text ends
// in a lone backslash (a shell would refuse it too).
std::optional<std::vector<std::string>> splitShellWords(const std::string& text);

}  // namespace quorix::platform
