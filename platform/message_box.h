// Message boxes on the virtual screen: a caption, a text, an icon and one
// of the classic button sets.
#pragma once
#include <string>

namespace quorix::platform {

enum class MessageBoxButtons { kOk, kOkCancel, kAbortRetryIgnore, kYesNoCancel };
enum class MessageBoxIcon { kNone, kInformation, kStop, kExclamation, kQuestion };

// Button results.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdAbort = 3;
constexpr int kIdRetry = 4;
constexpr int kIdIgnore = 5;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// Runs the box modally and returns the button pressed. Escape presses
// Cancel where there is one (OK in an OK-only box); Enter the focused button.
// `utf8Text` may hold several lines.
int showMessageBox(const std::string& caption, const std::string& utf8Text,
                   MessageBoxButtons buttons, MessageBoxIcon icon);

}  // namespace quorix::platform
