// How batch mode answers message boxes and the file chooser: from the
// --answer list in turn, else by a fixed default.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace quorix {

// Button results, as the message boxes return them.
enum BoxButton {
  kButtonOk = 1,
  kButtonCancel = 2,
  kButtonAbort = 3,
  kButtonRetry = 4,
  kButtonIgnore = 5,
  kButtonYes = 6,
  kButtonNo = 7,
};

enum class ButtonSet { kOk, kOkCancel, kAbortRetryIgnore, kYesNoCancel };

const char* buttonName(int button);  // "OK", "Cancel", ...

// The button an answer word picks in a box with `buttons`; without a word,
// or with one that names no button of the set, the default: Abort, else
// Cancel. `note` says why a word was not taken.
int batchButton(ButtonSet buttons, const std::optional<std::string>& word, std::string& note);

class BatchAnswers {
 public:
  void reset(std::vector<std::string> answers);
  // The next answer, or none when the list is used up.
  std::optional<std::string> take();
  size_t remaining() const { return answers_.size() - next_; }

 private:
  std::vector<std::string> answers_;
  size_t next_ = 0;
};

BatchAnswers& batchAnswers();

// A message box in batch mode: prints caption and text to stderr and, for
// boxes with a choice, takes and prints the answer.
int batchMessageBox(const std::string& caption, const std::string& text, ButtonSet buttons);

// The file chooser in batch mode; returns as chooseFile.
int batchChooseFile(const std::string& caption, const std::string& pattern, bool allowNew,
                    std::string& result);

}  // namespace quorix
