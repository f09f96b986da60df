// A charting server for the GRAPHIC tests: it writes every call it gets to
// the file QUORIX_CHART_SERVER_LOG names, one line each (texts and numbers
// shown), and answers the finishing call with a small red chart.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 20;

struct ChartImage {
  int32_t width;
  int32_t height;
  const uint32_t* pixels;
};

uint32_t gPixels[kWidth * kHeight];
ChartImage gImage{kWidth, kHeight, gPixels};
uint8_t gValue[8] = {1, 2, 3, 4, 5, 6, 7, 8};

void log(const std::string& line) {
  const char* path = std::getenv("QUORIX_CHART_SERVER_LOG");
  if (!path) return;
  if (FILE* f = std::fopen(path, "a")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

std::string text(intptr_t p) { return "\"" + std::string(reinterpret_cast<const char*>(p)) + "\""; }

}  // namespace

extern "C" intptr_t quorix_chart_server_call(int ordinal, int argc, const intptr_t* argv) {
  std::string line = std::to_string(ordinal);
  switch (ordinal) {
    case 1: line += " " + text(argv[0]) + " " + text(argv[1]); break;
    case 4:
    case 135:
    case 136:
      line += " " + text(argv[0]);
      for (int i = 1; i < argc; ++i) line += " " + std::to_string(argv[i]);
      break;
    case 127:
    case 130: {
      const auto* values = reinterpret_cast<const double*>(argv[0]);
      for (intptr_t i = 0; i < argv[1]; ++i) line += " " + std::to_string(values[i]);
      break;
    }
    case 128: {
      const auto* texts = reinterpret_cast<const char* const*>(argv[0]);
      for (intptr_t i = 0; i < argv[1]; ++i)
        line += " " + text(reinterpret_cast<intptr_t>(texts[i]));
      break;
    }
    default:
      for (int i = 0; i < argc; ++i) line += " " + std::to_string(argv[i]);
  }
  log(line);
  switch (ordinal) {
    case 4: return 7;  // the chart's handle
    case 19:
    case 20: return reinterpret_cast<intptr_t>(gValue);
    case 5:
      for (uint32_t& p : gPixels) p = 0xFFFF0000u;
      return reinterpret_cast<intptr_t>(&gImage);
    default: return 0;
  }
}
