// The outside charting server that GRAPHIC hands its data to: a shared
// library named by QUORIX_CHART_SERVER that exports one procedure,
// answering the numbered calls of the charting server's table.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace quorix::platform {

class SharedLibrary;

constexpr const char* kChartServerSetting = "QUORIX_CHART_SERVER";
constexpr const char* kChartServerEntry = "quorix_chart_server_call";

// What the finishing calls give back: the chart, 0xAARRGGBB row by row.
struct ChartServerImage {
  int32_t width;
  int32_t height;
  const uint32_t* pixels;
};

using ChartServerEntry = intptr_t (*)(int ordinal, int argc, const intptr_t* argv);

class ChartServer {
 public:
  // Null when the setting names no library, it does not open, or it lacks
  // the entry; `why` then says which.
  static std::unique_ptr<ChartServer> open(std::string& why);
  ~ChartServer();
  ChartServer(const ChartServer&) = delete;
  ChartServer& operator=(const ChartServer&) = delete;

  intptr_t call(int ordinal, std::initializer_list<intptr_t> args = {});

 private:
  ChartServer(std::unique_ptr<SharedLibrary> library, ChartServerEntry entry);
  std::unique_ptr<SharedLibrary> library_;
  ChartServerEntry entry_;
};

}  // namespace quorix::platform
