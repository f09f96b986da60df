/*
 * Chooses the sound's destination from the environment: a file setting wins over a device setting,
 * and silence is the fallback for whatever does not open.
 */
#include <cstdlib>
#include <cstring>

#include "platform/pcm_sink.h"

namespace quorix::platform {
namespace {

class SilentSink final : public PcmSink {
 public:
  void write(const int16_t*, int) override {}
  // write returns at once here, so the writer has to pace itself.
  bool keepsTime() const override { return false; }
};

}  // namespace

std::unique_ptr<PcmSink> makeSilentSink() { return std::make_unique<SilentSink>(); }

std::unique_ptr<PcmSink> openChosenSink() {
  std::unique_ptr<PcmSink> sink;
  if (const char* file = std::getenv(kSoundFileSetting); file && *file) {
    sink = openWaveFileSink(file);
  } else {
    const char* device = std::getenv(kSoundDeviceSetting);
    // An empty setting counts as unset.
    if (!device || !*device) device = "default";
    if (std::strcmp(device, "none") != 0) sink = openDeviceSink(device);
  }
  return sink ? std::move(sink) : makeSilentSink();
}

}  // namespace quorix::platform
