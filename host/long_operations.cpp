/*
 * Relays progress reports from table operations to the message pump and the progress dialog. One
 * flag, shared by all callbacks, remembers whether the dialog is up, so the first report opens it
 * and the finishing report ends it.
 */
#include "host/long_operations.h"

#include "db/progress.h"
#include "statements/statement_context.h"
#include "ui/message_boxes.h"
#include "ui/pump_messages.h"

namespace quorix {
namespace {

constexpr int kSettingProgress = 13;
constexpr int kSettingBusy = 51;

bool gDialogOpen = false;

void onProgress(const StatementContext& sc, uint32_t done, uint32_t total, bool finished) {
  if (settingWord(sc, kSettingBusy)) pumpMessages();
  if (finished) {
    // Comes before the settings check, so the dialog is ended even if the progress setting was
    // switched off meanwhile.
    if (gDialogOpen) showProgress("", 0, 0);
    gDialogOpen = false;
    return;
  }
  if (!settingWord(sc, kSettingProgress) || total == 0) return;
  if (!gDialogOpen) {
    const std::string& title = progressTitle();
    showProgress(title.empty() ? std::string("Progress Report") : title, 0, total);
    gDialogOpen = true;
  }
  showProgress("", done, total);
}

}  // namespace

ProgressCallback longOperationProgress(Runtime& rt) {
  // The runtime is captured by reference and must outlive the callback.
  return [&rt](uint32_t done, uint32_t total, bool finished) {
    onProgress(statementContext(rt), done, total, finished);
  };
}

}  // namespace quorix
