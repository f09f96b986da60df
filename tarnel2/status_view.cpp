/*
 * Builds the status lines from the settings and the last reply, and prints those that changed.
 * Each value passes through visible, so a control character in it cannot break its line; the
 * banner is taken as it is.
 */
#include "tarnel2/status_view.h"

#include <cstdio>

#include "tarnel2/link_text.h"

namespace quorix {

namespace {

std::string visible(const std::string& bytes) {
  std::string out;
  for (char c : bytes) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      out += '^';
      // Flipping bit 0x40 gives the caret letter: 0x0A becomes 0x4A, "^J", and 0x7F becomes 0x3F,
      // "^?".
      out += static_cast<char>(byte ^ 0x40);
    } else {
      out += c;
    }
  }
  return linkTextToUtf8(out);
}

}  // namespace

std::vector<StatusLine> statusLines(const LinkSettings& settings, const std::string& reply,
                                    const std::string& banner) {
  std::vector<StatusLine> lines;
  const auto add = [&](int y, const std::string& label, const std::string& value) {
    lines.push_back(StatusLine{y, label + visible(value)});
  };
  lines.push_back(StatusLine{1, banner});
  add(21, "UserName: ", settings.userName);
  add(41, "Pswd: ", std::string(settings.password.size(), '*'));
  add(61, "Dbase: ", settings.database);
  add(81, "Server: ", settings.server);
  add(101, "Reply: ", reply);
  // The eight lines lie 20 pixels apart, from 121 to 261.
  for (int number = 1; number <= 8; ++number)
    add(101 + 20 * number, "Xstr" + std::to_string(number) + ": ", settings.xstr(number));
  add(301, "Msgmsg: ", settings.userMessage);
  add(321, "Dblmsg: ", settings.libraryError);
  add(341, "Sysmsg: ", settings.systemError);
  return lines;
}

void StatusPrinter::print(const std::vector<StatusLine>& lines) {
  const std::size_t before = shown_.size();
  shown_.resize(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // resize fills new entries with empty texts, so without the test against the old size a new
    // empty line would count as already shown.
    if (i < before && shown_[i] == lines[i].text) continue;
    shown_[i] = lines[i].text;
    std::printf("%s\n", lines[i].text.c_str());
  }
  std::fflush(stdout);
}

}  // namespace quorix
