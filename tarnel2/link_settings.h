// The texts a client sets by poke and the link's message buffers, each
// bounded as the window and the replies expect.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace quorix {

inline constexpr std::size_t kLoginFieldSize = 128;  // user, password, server: modern names fit
inline constexpr std::size_t kDatabaseFieldSize = 12;
inline constexpr std::size_t kGeneralStringSize = 310;
inline constexpr std::size_t kReplySize = 32008;
inline constexpr std::size_t kMessageSize = 500;
inline constexpr char kUnsetText[] = "----------";
// Xstr7 arrives scrambled by this much per character unless set otherwise.
inline constexpr int kDefaultUnscrambleShift = 3;

struct LinkSettings {
  std::string userName = kUnsetText;
  std::string password = kUnsetText;
  std::string server = kUnsetText;
  std::string database = kUnsetText;
  std::array<std::string, 8> general{kUnsetText, kUnsetText, kUnsetText, kUnsetText,
                                     kUnsetText, kUnsetText, kUnsetText, kUnsetText};
  std::string userMessage = kUnsetText;
  std::string libraryError = kUnsetText;
  std::string systemError = kUnsetText;
  int unscrambleShift = kDefaultUnscrambleShift;

  // Xstr1 is general[0].
  const std::string& xstr(int number) const {
    return general[static_cast<std::size_t>(number - 1)];
  }
};

// Stores a poked value: the text up to the first carriage return or line
// feed, cut to the item's buffer less one. False for an unknown item
// (names compare without case, as DDE item names do).
bool pokeSetting(LinkSettings& settings, std::string_view item, std::string_view value);

// `text` cut to a buffer of `size` bytes with its terminator.
std::string fitBuffer(std::string_view text, std::size_t size);

}  // namespace quorix
