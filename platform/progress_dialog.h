// The modeless "Progress Report" dialog of long operations: a bar and a
// percentage.
#pragma once
#include <string>

namespace quorix::platform {

// Opens the dialog with a caption, its top-left corner at (x, y) on the
// virtual screen.
void openProgressDialog(const std::string& caption, int x, int y);
bool progressDialogOpen();
// Stores the value and repaints at once.
void setProgress(long value, long total);
void closeProgressDialog();

// Where the bar ends for a value: x = 9 + (value / total) * 369.
int progressBarEnd(long value, long total);
int progressPercent(long value, long total);

}  // namespace quorix::platform
