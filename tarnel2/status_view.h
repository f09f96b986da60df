// What the window shows: a banner, the settings (the password masked), the
// last reply and the three messages, one line each. The batch mode prints
// the same lines.
#pragma once
#include <string>
#include <vector>

#include "tarnel2/link_settings.h"

namespace quorix {

struct StatusLine {
  int y = 0;         // the line's position in the window, in pixels
  std::string text;  // UTF-8; control characters shown as ^X
};

std::vector<StatusLine> statusLines(const LinkSettings& settings, const std::string& reply,
                                    const std::string& banner);

// Prints the lines that differ from `shown` (all of them the first time)
// and remembers them.
class StatusPrinter {
 public:
  void print(const std::vector<StatusLine>& lines);

 private:
  std::vector<std::string> shown_;
};

}  // namespace quorix
