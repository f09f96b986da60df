// Builds "ERR.DAT" from error_messages.txt: the record for error n is 62
// bytes at offset 62 * n + 36 (60 bytes of text, one spare, the fatal flag).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_err_dat MESSAGES.TXT ERR.DAT\n";
    return 2;
  }
  constexpr int kCount = 148, kRecord = 62, kBase = 36;
  std::vector<char> out(kBase + kRecord * (kCount + 1), ' ');
  std::memset(out.data(), 0, kBase + kRecord);
  std::ifstream in(argv[1]);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    int number = 0, fatal = 0;
    char text[256] = {};
    if (std::sscanf(line.c_str(), "%d|%d|%255[^\n]", &number, &fatal, text) != 3 ||
        number < 1 || number > kCount || std::strlen(text) > 60) {
      std::cerr << argv[1] << ":" << lineNo << ": bad message line\n";
      return 1;
    }
    char* record = out.data() + kBase + kRecord * number;
    std::memcpy(record, text, std::strlen(text));
    record[60] = ' ';
    record[61] = fatal ? '1' : '0';
  }
  std::ofstream file(argv[2], std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return file ? 0 : 1;
}
