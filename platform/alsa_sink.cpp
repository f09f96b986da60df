// The sound device through ALSA.
#include <alsa/asoundlib.h>

#include <chrono>
#include <thread>

#include "platform/pcm_sink.h"

namespace quorix::platform {
namespace {

// ALSA writes its complaints to stderr; a device that is missing is not
// the program's business.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

constexpr unsigned kLatencyMicroseconds = 100000;

class AlsaSink final : public PcmSink {
 public:
  explicit AlsaSink(snd_pcm_t* pcm) : pcm_(pcm) {}
  ~AlsaSink() override { snd_pcm_close(pcm_); }

  void write(const int16_t* samples, int count) override {
    while (count > 0 && !broken_) {
      snd_pcm_sframes_t n = snd_pcm_writei(pcm_, samples, static_cast<snd_pcm_uframes_t>(count));
      if (n < 0) {
        // An underrun after a silence is normal: prepare and go on.
        if (snd_pcm_recover(pcm_, static_cast<int>(n), 1) < 0) broken_ = true;
        continue;
      }
      samples += n;
      count -= static_cast<int>(n);
    }
    // A device that failed for good still takes the sound's time.
    if (count > 0)
      std::this_thread::sleep_for(std::chrono::microseconds(1000000LL * count / kSampleRate));
  }
  bool keepsTime() const override { return true; }
  void finish() override {
    if (!broken_) snd_pcm_drain(pcm_);
  }

 private:
  snd_pcm_t* pcm_;
  bool broken_ = false;
};

}  // namespace

std::unique_ptr<PcmSink> openDeviceSink(const char* device) {
  snd_lib_error_set_handler(quietAlsa);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, device, SND_PCM_STREAM_PLAYBACK, 0) < 0) return nullptr;
  if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1,
                         kLatencyMicroseconds) < 0) {
    snd_pcm_close(pcm);
    return nullptr;
  }
  return std::make_unique<AlsaSink>(pcm);
}

}  // namespace quorix::platform
