// How batch mode answers message boxes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/batch_answers.h"

namespace quorix {
namespace {

// Each row pairs a button set with an answer word. Words match without regard to case, and only
// against the buttons of that set: "ok" offered to an abort/retry/ignore box falls back to Abort
// and leaves a note.
TEST(BatchAnswers, AnswerWordsAndDefaults) {
  struct Case {
    ButtonSet buttons;
    std::optional<std::string> word;
    int expected;
    bool noted;  // the default was taken, with a reason
  };
  const Case cases[] = {
      {ButtonSet::kAbortRetryIgnore, "retry", kButtonRetry, false},
      {ButtonSet::kAbortRetryIgnore, "IGNORE", kButtonIgnore, false},
      {ButtonSet::kAbortRetryIgnore, "abort", kButtonAbort, false},
      {ButtonSet::kAbortRetryIgnore, std::nullopt, kButtonAbort, true},
      {ButtonSet::kAbortRetryIgnore, "ok", kButtonAbort, true},
      {ButtonSet::kOkCancel, "ok", kButtonOk, false},
      {ButtonSet::kOkCancel, "Cancel", kButtonCancel, false},
      {ButtonSet::kOkCancel, std::nullopt, kButtonCancel, true},
      {ButtonSet::kOkCancel, "yes", kButtonCancel, true},
      {ButtonSet::kYesNoCancel, "yes", kButtonYes, false},
      {ButtonSet::kYesNoCancel, "no", kButtonNo, false},
      {ButtonSet::kYesNoCancel, "cancel", kButtonCancel, false},
      {ButtonSet::kYesNoCancel, std::nullopt, kButtonCancel, true},
      {ButtonSet::kYesNoCancel, "retry", kButtonCancel, true},
      {ButtonSet::kOk, std::nullopt, kButtonOk, true},
  };
  for (const Case& c : cases) {
    // A missing answer has no string to trace, so a marker stands in for it.
    SCOPED_TRACE(c.word.value_or("<none>"));
    // Declared inside the loop so that a reason left by one case cannot satisfy the next.
    std::string note;
    EXPECT_EQ(batchButton(c.buttons, c.word, note), c.expected);
    // Only the presence of a reason is checked, not its wording.
    EXPECT_EQ(!note.empty(), c.noted);
  }
}

TEST(BatchAnswers, AnswersAreTakenInTurn) {
  BatchAnswers answers;
  answers.reset({"yes", "no"});
  EXPECT_EQ(answers.take(), "yes");
  EXPECT_EQ(answers.remaining(), 1u);
  EXPECT_EQ(answers.take(), "no");
  // Taking from an exhausted list gives nullopt, and does so again on the next call; the last word
  // is not repeated.
  EXPECT_EQ(answers.take(), std::nullopt);
  EXPECT_EQ(answers.take(), std::nullopt);
}

}  // namespace
}  // namespace quorix
