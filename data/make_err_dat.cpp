// Builds "ERR.DAT" from the error table: the record for error n is 62
// bytes at offset 62 * n + 36 (60 bytes of text, one spare, the fatal flag).
#include <cstring>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "core/error_numbers.h"

namespace {

constexpr int kRecord = 62, kBase = 36, kTextMax = 60;

constexpr bool textsFit() {
  for (const quorix::ErrorMessage& m : quorix::kErrorMessages)
    if (std::string_view(m.text).size() > kTextMax) return false;
  return true;
}
static_assert(textsFit(), "an error text is longer than an ERR.DAT record holds");

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_err_dat ERR.DAT\n";
    return 2;
  }
  using quorix::kErrorCount;
  std::vector<char> out(kBase + kRecord * (kErrorCount + 1), ' ');
  std::memset(out.data(), 0, kBase + kRecord);
  for (const quorix::ErrorMessage& m : quorix::kErrorMessages) {
    char* record = out.data() + kBase + kRecord * m.number;
    std::memcpy(record, m.text, std::strlen(m.text));
    record[kTextMax] = ' ';
    record[kTextMax + 1] = m.severity == quorix::ErrorSeverity::kFatal ? '1' : '0';
  }
  std::ofstream file(argv[1], std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return file ? 0 : 1;
}
