/*
 * Answers message boxes and file choosers without a user: each prints what it would have shown to
 * stderr, picks an answer and prints that too. Both take their words from one shared queue, so the
 * list has to follow the order in which the prompts come up. Once the queue is empty, a box falls
 * back to its default button and the chooser to Cancel.
 */
#include "ui/batch_answers.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>

namespace quorix {
namespace {

BatchAnswers gAnswers;

std::string lowerCase(std::string text) {
  // tolower is undefined for negative values, which a plain char above 127 can be, hence the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool inSet(ButtonSet buttons, int button) {
  switch (buttons) {
    case ButtonSet::kOk: return button == kButtonOk;
    case ButtonSet::kOkCancel: return button == kButtonOk || button == kButtonCancel;
    case ButtonSet::kAbortRetryIgnore:
      return button == kButtonAbort || button == kButtonRetry || button == kButtonIgnore;
    case ButtonSet::kYesNoCancel:
      return button == kButtonYes || button == kButtonNo || button == kButtonCancel;
  }
  return false;
}

int defaultButton(ButtonSet buttons) {
  switch (buttons) {
    case ButtonSet::kOk: return kButtonOk;
    case ButtonSet::kAbortRetryIgnore: return kButtonAbort;
    default: return kButtonCancel;
  }
}

int buttonOfWord(const std::string& word) {
  // The index is the button number, so the order must match BoxButton; slot 0 only fills the gap,
  // as the search starts at 1.
  static const char* const kWords[] = {"", "ok", "cancel", "abort", "retry", "ignore", "yes", "no"};
  std::string lower = lowerCase(word);
  for (int b = kButtonOk; b <= kButtonNo; ++b)
    if (lower == kWords[b]) return b;
  return 0;
}

// The caller's stdout text comes before the box in a merged log.
void flushConsoleOutput() { std::fflush(stdout); }

}  // namespace

const char* buttonName(int button) {
  switch (button) {
    case kButtonOk: return "OK";
    case kButtonCancel: return "Cancel";
    case kButtonAbort: return "Abort";
    case kButtonRetry: return "Retry";
    case kButtonIgnore: return "Ignore";
    case kButtonYes: return "Yes";
    case kButtonNo: return "No";
  }
  return "?";
}

int batchButton(ButtonSet buttons, const std::optional<std::string>& word, std::string& note) {
  // An empty note tells batchMessageBox that the answer was taken, so text left from an earlier
  // call must go.
  note.clear();
  if (!word) {
    note = "no answer left";
    return defaultButton(buttons);
  }
  int button = buttonOfWord(*word);
  // "yes" in an OK/Cancel box finds button 6, which is not in the set, so the result is Cancel
  // with a note. The word is used up all the same.
  if (button != 0 && inSet(buttons, button)) return button;
  note = "answer \"" + *word + "\" names no button of this box";
  return defaultButton(buttons);
}

void BatchAnswers::reset(std::vector<std::string> answers) {
  answers_ = std::move(answers);
  next_ = 0;
}

std::optional<std::string> BatchAnswers::take() {
  if (next_ >= answers_.size()) return std::nullopt;
  return answers_[next_++];
}

BatchAnswers& batchAnswers() { return gAnswers; }

int batchMessageBox(const std::string& caption, const std::string& text, ButtonSet buttons) {
  flushConsoleOutput();
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  // A box with only OK asks nothing, so it uses up no answer.
  if (buttons == ButtonSet::kOk) return kButtonOk;
  std::string note;
  int button = batchButton(buttons, gAnswers.take(), note);
  if (note.empty()) {
    std::fprintf(stderr, "  answer: %s\n", buttonName(button));
  } else {
    std::fprintf(stderr, "  answer: %s (%s)\n", buttonName(button), note.c_str());
  }
  return button;
}

// Returns 0 with a path in `result`, 1 for New and -1 for Cancel; `result` stays empty for the
// last two.
int batchChooseFile(const std::string& caption, const std::string& pattern, bool allowNew,
                    std::string& result) {
  flushConsoleOutput();
  result.clear();
  std::fprintf(stderr, "[ *  File Chooser  * ] %s (%s)\n", caption.c_str(), pattern.c_str());
  // Each turn uses up one answer, so the loop ends at the latest when the list does.
  for (;;) {
    std::optional<std::string> answer = gAnswers.take();
    if (!answer) {
      std::fprintf(stderr, "  answer: Cancel (no answer left)\n");
      return -1;
    }
    // Lower case serves only the keyword tests; the path below is built from the answer as given.
    std::string word = lowerCase(*answer);
    if (word == "cancel") {
      std::fprintf(stderr, "  answer: Cancel\n");
      return -1;
    }
    if (word == "new") {
      if (allowNew) {
        std::fprintf(stderr, "  answer: New\n");
        return 1;
      }
      std::fprintf(stderr, "  answer: Cancel (this chooser has no New button)\n");
      return -1;
    }
    if (answer->empty()) {
      // As the dialog does: complain and keep asking.
      std::fprintf(stderr, "[!!! Error !!!] No filename specified.\n");
      continue;
    }
    if (answer->find_first_of("*?") != std::string::npos) {
      std::fprintf(stderr, "  pattern: %s\n", answer->c_str());
      continue;
    }
    std::string path = *answer;
    // Empty answers were skipped above, so there is a first character. In /tmp, "a.txt" becomes
    // "/tmp/a.txt"; if getcwd fails the path stays relative.
    if (path[0] != '/') {
      char cwd[4096];
      if (::getcwd(cwd, sizeof cwd)) path = std::string(cwd) + "/" + path;
    }
    result = path;
    std::fprintf(stderr, "  answer: %s\n", path.c_str());
    return 0;
  }
}

}  // namespace quorix
