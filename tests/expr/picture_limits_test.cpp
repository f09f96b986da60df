// The bounds of PICTURE formatting: the widest @S field and the longest
// formatted text, with values longer than a memory variable can hold.
#include <gtest/gtest.h>

#include <string>

#include "core/picture_format.h"
#include "core/value_settings.h"
#include "core/value_type.h"

namespace quorix {
namespace {

struct ScrollCase {
  const char* picture;
  int width;
};

class ScrollWidth : public testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollWidth, IsBounded) {
  EXPECT_EQ(splitPicture(GetParam().picture).scrollWidth, GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ScrollWidth,
                         testing::Values(ScrollCase{"@S", 20}, ScrollCase{"@S0", 20},
                                         ScrollCase{"@S7", 7}, ScrollCase{"@S253", 253},
                                         ScrollCase{"@S254", 253}, ScrollCase{"@S99999", 253}));

std::string formatted(const std::string& text, const std::string& picture) {
  const ValueSettings settings;
  PictureValue value;
  value.type = kTypeCharacter;
  value.text = text.c_str();
  return formatPicture(settings, value, picture.c_str());
}

TEST(PictureResult, ScrollingFieldShowsAtMost253) {
  EXPECT_EQ(formatted(std::string(400, 'x'), "@S400").size(), 253u);
}

TEST(PictureResult, TemplateResultIsAtMost255) {
  EXPECT_EQ(formatted(std::string(400, 'x'), std::string(400, 'X')).size(), 255u);
}

}  // namespace
}  // namespace quorix
