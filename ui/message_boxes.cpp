/*
 * Turns each kind of question into a caption, a button set and an icon, and sends it through
 * showBox(), which converts the texts to UTF-8 and picks who answers: the batch rules or a real
 * box. The callers then translate the button code into their own result. The file choosers make
 * the same split between rules and display with their own pair of functions, while progress
 * reports depend on batch mode alone.
 */
#include "ui/message_boxes.h"

#include <cstdio>

#include "ui/batch_answers.h"
#include "ui/code_page.h"
#include "ui/error_text_source.h"
#include "ui/frontend.h"
#include "ui/gui_frontend.h"

namespace quorix {
namespace {

constexpr const char* kErrorCaption = "!!! Error !!!";
constexpr const char* kConfirmCaption = "!!! Please Confirm !!!";

// A run with a display can be answered by rule as well, so boxes and choosers ask this and not
// just batchMode().
bool answeredByRule() { return batchMode() || guiAnswersByRule(); }

int showBox(const std::string& caption, const std::string& text, ButtonSet buttons, BoxIcon icon,
            bool systemModal = false) {
  // Texts are console bytes; boxes and stderr show Unicode.
  std::string shownCaption = codePageToUtf8(caption);
  std::string shownText = codePageToUtf8(text);
  // The icon and the modal flag matter only to a real box; the batch rules get the texts and the
  // buttons.
  if (answeredByRule()) return batchMessageBox(shownCaption, shownText, buttons);
  return guiMessageBox(shownCaption, shownText, buttons, icon, systemModal);
}

std::string twoLines(const std::string& line1, const std::string& line2,
                     const char* separator = "\n") {
  return line1 + separator + line2;
}

}  // namespace

void errorBox(const std::string& text) {
  showBox(kErrorCaption, text, ButtonSet::kOk, BoxIcon::kInformation, true);
}

int choiceBox(const std::string& line1, const std::string& line2) {
  switch (showBox(kErrorCaption, twoLines(line1, line2), ButtonSet::kAbortRetryIgnore,
                  BoxIcon::kStop)) {
    case kButtonRetry: return kAnswerRetry;
    case kButtonIgnore: return kAnswerIgnore;
    // Every code other than Retry and Ignore counts as Abort, so an unexpected result never lets
    // the operation go on.
    default: return kAnswerAbort;
  }
}

int confirmBox2(const std::string& line1, const std::string& line2) {
  return showBox(kConfirmCaption, twoLines(line1, line2), ButtonSet::kOkCancel, BoxIcon::kStop) ==
                 kButtonOk
             ? 1
             : 0;
}

bool confirmBox(const std::string& text) {
  return showBox(kConfirmCaption, text, ButtonSet::kOkCancel, BoxIcon::kStop) == kButtonOk;
}

void messageBox2(const std::string& line1, const std::string& line2) {
  // This box puts a blank before the line break: "a" and "b" become "a \nb", where the other
  // two-line boxes show "a\nb".
  showBox(kErrorCaption, twoLines(line1, line2, " \n"), ButtonSet::kOk, BoxIcon::kExclamation);
}

bool warningBox(const std::string& caption, const std::string& text, int icon) {
  BoxIcon shown = BoxIcon::kNone;
  // Only the low four bits choose the icon: 0x13 gives 3, the exclamation mark, and 5 gives none.
  switch (icon & 0xF) {
    case 1: shown = BoxIcon::kStop; break;
    case 2: shown = BoxIcon::kQuestion; break;
    case 3: shown = BoxIcon::kExclamation; break;
    case 4: shown = BoxIcon::kInformation; break;
    default: break;
  }
  return showBox(caption, text, ButtonSet::kOkCancel, shown) == kButtonOk;
}

int saveChangesBox(const std::string& caption) {
  // The button code is returned as it is, unlike choiceBox(), which maps it to answers of its own.
  return showBox(caption, stringTableText(0), ButtonSet::kYesNoCancel, BoxIcon::kQuestion, true);
}

void fileErrorBox(int error, const std::string& path) {
  messageBox2(errorTextOf(error), "File " + path);
}

// The mode sets the pattern, and modes 1 and the default also propose a name: for a program named
// ORDERS, mode 1 proposes "ORDERS.FST". The other modes leave the proposal empty.
int chooseFile(int mode, const std::string& prompt, bool allowNew, std::string& result) {
  const char* pattern = "*.PRG";
  std::string defaultName;
  switch (mode) {
    case 0: pattern = "*.*"; break;
    case 1:
      pattern = "*.FST";
      defaultName = chooserProgramName() + ".FST";
      break;
    case 2: pattern = "*.DBF"; break;
    case 3: pattern = "*.FRM"; break;
    default: defaultName = chooserProgramName() + ".PRG"; break;
  }
  // With no program name the proposal would be a bare ".FST" or ".PRG", so it is dropped.
  if (chooserProgramName().empty()) defaultName.clear();
  std::string shownPrompt = codePageToUtf8(prompt);
  // The proposed name goes only to the display's chooser; an answer by rule is made without it.
  if (answeredByRule()) return batchChooseFile(shownPrompt, pattern, allowNew, result);
  return guiChooseFile(shownPrompt, pattern, defaultName, allowNew, result);
}

int chooseFileMatching(const std::string& pattern, const std::string& prompt, bool allowNew,
                       std::string& result) {
  std::string shownPrompt = codePageToUtf8(prompt);
  std::string shownPattern = codePageToUtf8(pattern);
  if (answeredByRule()) return batchChooseFile(shownPrompt, shownPattern, allowNew, result);
  return guiChooseFile(shownPrompt, shownPattern, "", allowNew, result);
}

void showProgress(const std::string& title, long value, long total) {
  if (!batchMode()) {
    guiShowProgress(title, value, total);
    return;
  }
  // Batch mode only notes that a long operation started.
  if (!title.empty() && total > 0) {
    // What stdout still buffers is written first, so that the note on stderr comes after the
    // earlier output when both go to one place. Updates without a title and the closing 0/0 call
    // print nothing.
    std::fflush(stdout);
    std::fprintf(stderr, "[Progress Report] %s\n", codePageToUtf8(title).c_str());
  }
}

}  // namespace quorix
