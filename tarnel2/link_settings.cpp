/*
 * Stores a poked text as a length-limited setting. pokeSetting keeps the first line of the value,
 * tries the login names and then Xstr1 to Xstr8, and has fitBuffer cut the text. A poke of Xstr7
 * also replaces Xstr8, so the later of the two pokes decides what Xstr8 holds.
 */
#include "tarnel2/link_settings.h"

#include "tarnel2/item_names.h"

namespace quorix {

namespace {

std::string unscramble(std::string_view text, int shift) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) - shift);
  return out;
}

}  // namespace

std::string fitBuffer(std::string_view text, std::size_t size) {
  // The size must be at least 1, as one byte is set aside: 12 keeps at most 11 bytes.
  return std::string(text.substr(0, size - 1));
}

bool pokeSetting(LinkSettings& settings, std::string_view item, std::string_view value) {
  const std::string_view line = value.substr(0, value.find_first_of("\r\n"));
  struct Target {
    std::string_view name;
    std::string* field;
    std::size_t size;
  };
  const Target targets[] = {
      {"UserName", &settings.userName, kLoginFieldSize},
      {"Pswd", &settings.password, kLoginFieldSize},
      {"Server", &settings.server, kLoginFieldSize},
      {"Dbase", &settings.database, kDatabaseFieldSize},
  };
  for (const Target& target : targets) {
    if (!sameItemName(item, target.name)) continue;
    *target.field = fitBuffer(line, target.size);
    return true;
  }
  for (int number = 1; number <= 8; ++number) {
    if (!sameItemName(item, "Xstr" + std::to_string(number))) continue;
    std::string& field = settings.general[static_cast<std::size_t>(number - 1)];
    field = fitBuffer(line, kGeneralStringSize);
    // With a shift of 3, "Def" stays in Xstr7 as poked and gives "Abc" in Xstr8.
    if (number == 7) settings.general[7] = unscramble(field, settings.unscrambleShift);
    return true;
  }
  return false;
}

}  // namespace quorix
