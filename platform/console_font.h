// The fixed-pitch console font and its metrics on the display.
#pragma once

namespace quorix::platform {

struct FontMetrics {
  int averageCharWidth = 8;
  int height = 16;
  int ascent = 12;
  int externalLeading = 0;
};

FontMetrics consoleFontMetrics();

}  // namespace quorix::platform
