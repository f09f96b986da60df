#include "host/long_operations.h"

#include "db/progress.h"
#include "statements/setting_words.h"
#include "ui/message_boxes.h"
#include "ui/pump_messages.h"

namespace quorix {
namespace {

constexpr int kSettingProgress = 13;
constexpr int kSettingBusy = 51;
constexpr uint32_t kEveryRecords = 50;

bool gDialogOpen = false;

void onProgress(uint32_t done, uint32_t total, bool finished) {
  if (settingWord(kSettingBusy)) pumpMessages();
  if (finished) {
    if (gDialogOpen) showProgress("", 0, 0);
    gDialogOpen = false;
    return;
  }
  if (!settingWord(kSettingProgress) || total == 0) return;
  if (!gDialogOpen) {
    showProgress("Progress Report", 0, total);
    gDialogOpen = true;
  }
  showProgress("", done, total);
}

}  // namespace

void installLongOperationProgress() { setProgressCallback(onProgress, kEveryRecords); }

}  // namespace quorix
