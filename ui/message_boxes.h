// The runtime's message boxes, with fixed captions and button sets.
#pragma once
#include <string>

namespace quorix {

enum ChoiceAnswer { kAnswerAbort = 1, kAnswerRetry = 2, kAnswerIgnore = 3 };

void errorBox(const std::string& text);
int choiceBox(const std::string& line1, const std::string& line2);    // ChoiceAnswer
int confirmBox2(const std::string& line1, const std::string& line2);  // 1 OK, 0 Cancel
bool confirmBox(const std::string& text);
void messageBox2(const std::string& line1, const std::string& line2);
// OK and Cancel under the caller's caption, with icon number `icon` (1
// stop, 2 question, 3 exclamation, 4 information, any other none). True
// for OK.
bool warningBox(const std::string& caption, const std::string& text, int icon);
int saveChangesBox(const std::string& caption);  // 6 yes, 7 no, 2 cancel
void fileErrorBox(int error, const std::string& path);

// The string table of message texts loaded by number.
const char* stringTableText(int number);

// File chooser: mode 0 "*.*", 1 "*.FST", 2 "*.DBF", 3 "*.FRM", other "*.PRG".
// Returns 0 with the chosen path in `result`, 1 for New, -1 when cancelled.
int chooseFile(int mode, const std::string& prompt, bool allowNew, std::string& result);
// The same on the caller's pattern, with no default name.
int chooseFileMatching(const std::string& pattern, const std::string& prompt, bool allowNew,
                       std::string& result);

// Progress dialog: a title and total > 0 opens it; value updates; 0/0 closes.
void showProgress(const std::string& title, long value, long total);

}  // namespace quorix
