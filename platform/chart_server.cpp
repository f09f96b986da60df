/*
 * Loads the charting library named by the environment and forwards numbered calls to its single
 * entry point. The object holds the library for as long as it holds the entry's address.
 */
#include "platform/chart_server.h"

#include <cstdlib>
#include <vector>

#include "platform/shared_library.h"

namespace quorix::platform {

ChartServer::ChartServer(std::unique_ptr<SharedLibrary> library, ChartServerEntry entry)
    : library_(std::move(library)), entry_(entry) {}

// Defined here because the header only declares SharedLibrary, and unique_ptr needs the complete
// type to delete it.
ChartServer::~ChartServer() = default;

std::unique_ptr<ChartServer> ChartServer::open(std::string& why) {
  const char* name = std::getenv(kChartServerSetting);
  if (!name || !*name) {
    why = std::string(kChartServerSetting) + " names no charting server";
    return nullptr;
  }
  std::unique_ptr<SharedLibrary> library = SharedLibrary::open(name, "", why);
  if (!library) return nullptr;
  auto entry = reinterpret_cast<ChartServerEntry>(library->procedure(kChartServerEntry));
  if (!entry) {
    why = std::string(name) + " has no " + kChartServerEntry;
    return nullptr;
  }
  return std::unique_ptr<ChartServer>(new ChartServer(std::move(library), entry));
}

intptr_t ChartServer::call(int ordinal, std::initializer_list<intptr_t> args) {
  const std::vector<intptr_t> argv(args);
  return entry_(ordinal, static_cast<int>(argv.size()), argv.data());
}

}  // namespace quorix::platform
