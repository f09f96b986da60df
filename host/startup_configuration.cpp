#include "host/startup_configuration.h"

#include <sys/resource.h>

#include "core/configuration.h"
#include "core/paths.h"
#include "db/file_layer.h"
#include "host/configuration_file.h"
#include "statements/setting_words.h"
#include "ui/message_boxes.h"
#include "vm/runtime.h"
#include "vm/variables.h"

namespace quorix {
namespace {

// Setting numbers of the SET option statement that the file gives initial
// values.
constexpr int kSettingConfirm = 16;
constexpr int kSettingDecimals = 25;
constexpr int kSettingOemFont = 48;

// Each entry of the file table may hold a descriptor: raise the process's
// limit when it is lower than the table. The standard table always fits.
void requestFileHandles(int count) {
  if (count <= kDefaultFiles) return;
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= static_cast<rlim_t>(count)) return;
  limit.rlim_cur = limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= static_cast<rlim_t>(count)
                       ? static_cast<rlim_t>(count)
                       : limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

void apply(Runtime& rt, const Configuration& config) {
  setConfiguration(config);
  requestFileHandles(config.files);
  fileTableInit(config.files);
  configureVariableStorage(rt, config.memoryVariables, config.memorySize);
  setFileTabSize(config.tabSize);
  if (config.oemFont) setSettingWord(rt, kSettingOemFont, 1);
  setSettingWord(rt, kSettingConfirm, static_cast<int16_t>(config.confirm));
  setSettingWord(rt, kSettingDecimals, static_cast<int16_t>(config.decimals));
}

}  // namespace

void configureOnce(Runtime& rt, const std::string& programDirectory) {
  static bool done = false;
  if (done) return;
  done = true;
  resetSearchDirectories();
  Configuration config;
  const std::string path = findConfigurationFile(programDirectory);
  if (!path.empty())
    config = readConfigurationFile(path, [](const std::string& text) { confirmBox(text); });
  apply(rt, config);
}

}  // namespace quorix
