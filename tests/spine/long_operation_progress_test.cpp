// The progress of long table operations reaches the progress dialog only
// while the progress setting is on, and the dialog closes when the work ends.
#include <gtest/gtest.h>

#include "db/progress.h"
#include "host/long_operations.h"
#include "statements/setting_words.h"
#include "ui/frontend.h"

namespace quorix {
namespace {

std::string runOperation(int records) {
  testing::internal::CaptureStderr();
  {
    ProgressTicker ticker(static_cast<uint32_t>(records));
    for (int i = 0; i < records; ++i) ticker.tick();
  }
  return testing::internal::GetCapturedStderr();
}

TEST(LongOperationProgress, DialogFollowsTheProgressSetting) {
  FrontendOptions batch;
  batch.batch = true;
  setFrontendOptions(batch);
  installLongOperationProgress();

  setSettingWord(13, 0);
  EXPECT_EQ(runOperation(500), "");

  setSettingWord(13, 1);
  EXPECT_EQ(runOperation(500), "[Progress Report] Progress Report\n");
  // Closed at the end, so the next operation opens it again.
  EXPECT_EQ(runOperation(500), "[Progress Report] Progress Report\n");
  // Too short to report any progress: nothing opens.
  EXPECT_EQ(runOperation(3), "");
  setSettingWord(13, 0);
}

}  // namespace
}  // namespace quorix
