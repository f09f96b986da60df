// The fixture of the tests that draw into windows on the offscreen
// display: the default front end for the suite, and before each test no
// window but the main one, cleared.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "ui/console.h"
#include "ui/frontend.h"
#include "ui/named_windows.h"

namespace quorix {

class OffscreenWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setFrontendOptions(FrontendOptions{});
  }
  void SetUp() override {
    releaseAllWindows();
    consoleClear();
  }
};

}  // namespace quorix
