// The library the DLL-call programs beside it call into: procedures that
// take and return each C type a call passes, and the awkward results (null
// pointers, a text longer than any result can hold).
#include <cstring>

extern "C" {

int probe_add(int a, int b) { return a + b; }

// Logical arguments arrive as 0 or 1.
int probe_flag(int flag) { return flag; }

// More arguments than the registers hold.
int probe_sum8(int a, int b, int c, int d, int e, int f, int g, int h) {
  return a + b + c + d + e + f + g + h;
}

// A result that does not fit 16 bits.
int probe_wide() { return 100000; }

long probe_next_day(long day) { return day + 1; }

long probe_big() { return 3000000000L; }

const double* probe_half(double x) {
  static double result;
  result = x / 2;
  return &result;
}

// One of each kind in one call.
const double* probe_mix(int a, double b, const char* c, long d) {
  static double result;
  result = a + b + static_cast<double>(std::strlen(c)) + static_cast<double>(d);
  return &result;
}

const double* probe_no_double() { return nullptr; }

const char* probe_greet(const char* name) {
  static char text[300];
  std::strcpy(text, "Hello, ");
  std::strncat(text, name, sizeof text - 8);
  return text;
}

const char* probe_no_text() { return nullptr; }

// 1000 characters: '0' to '9' over and over, and no more.
const char* probe_long_text() {
  static char text[1001];
  for (int i = 0; i < 1000; ++i) text[i] = static_cast<char>('0' + i % 10);
  text[1000] = '\0';
  return text;
}

// Writes 255 characters and the terminator into the text it is given, as
// procedures that fill a caller's buffer do; returns the length it found
// first.
int probe_fill(char* buffer) {
  const int length = static_cast<int>(std::strlen(buffer));
  std::memset(buffer, 'w', 255);
  buffer[255] = '\0';
  return length;
}
}
