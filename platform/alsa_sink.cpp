// The sound device through ALSA.
#include <alsa/asoundlib.h>

#include <chrono>
#include <thread>

#include "platform/pcm_sink.h"
#include "platform/system_library.h"

namespace quorix::platform {
namespace {

// The sound library, opened when a sound first needs the device.
struct Alsa {
  std::unique_ptr<SharedLibrary> library;
  decltype(&snd_lib_error_set_handler) setErrorHandler = nullptr;
  decltype(&snd_pcm_open) open = nullptr;
  decltype(&snd_pcm_set_params) setParams = nullptr;
  decltype(&snd_pcm_writei) writei = nullptr;
  decltype(&snd_pcm_recover) recover = nullptr;
  decltype(&snd_pcm_drain) drain = nullptr;
  decltype(&snd_pcm_close) close = nullptr;
};

// Null when the library does not open: the sound then goes to silence, as
// for a device that does not open.
const Alsa* alsa() {
  static const Alsa* const loaded = [] {
    auto* a = new Alsa;
    std::string why;
    a->library = openSystemLibrary(QUORIX_ALSA_SONAME, why);
    if (a->library &&
        !(bindFunction(*a->library, a->setErrorHandler, "snd_lib_error_set_handler") &&
          bindFunction(*a->library, a->open, "snd_pcm_open") &&
          bindFunction(*a->library, a->setParams, "snd_pcm_set_params") &&
          bindFunction(*a->library, a->writei, "snd_pcm_writei") &&
          bindFunction(*a->library, a->recover, "snd_pcm_recover") &&
          bindFunction(*a->library, a->drain, "snd_pcm_drain") &&
          bindFunction(*a->library, a->close, "snd_pcm_close")))
      a->library.reset();
    return a;
  }();
  return loaded->library ? loaded : nullptr;
}

// ALSA writes its complaints to stderr; a device that is missing is not
// the program's business.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

constexpr unsigned kLatencyMicroseconds = 100000;

class AlsaSink final : public PcmSink {
 public:
  AlsaSink(const Alsa& alsa, snd_pcm_t* pcm) : alsa_(alsa), pcm_(pcm) {}
  ~AlsaSink() override { alsa_.close(pcm_); }

  void write(const int16_t* samples, int count) override {
    while (count > 0 && !broken_) {
      snd_pcm_sframes_t n = alsa_.writei(pcm_, samples, static_cast<snd_pcm_uframes_t>(count));
      if (n < 0) {
        // An underrun after a silence is normal: prepare and go on.
        if (alsa_.recover(pcm_, static_cast<int>(n), 1) < 0) broken_ = true;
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
    if (!broken_) alsa_.drain(pcm_);
  }

 private:
  const Alsa& alsa_;
  snd_pcm_t* pcm_;
  bool broken_ = false;
};

}  // namespace

std::unique_ptr<PcmSink> openDeviceSink(const char* device) {
  const Alsa* a = alsa();
  if (!a) return nullptr;
  a->setErrorHandler(quietAlsa);
  snd_pcm_t* pcm = nullptr;
  if (a->open(&pcm, device, SND_PCM_STREAM_PLAYBACK, 0) < 0) return nullptr;
  if (a->setParams(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1,
                   kLatencyMicroseconds) < 0) {
    a->close(pcm);
    return nullptr;
  }
  return std::make_unique<AlsaSink>(*a, pcm);
}

}  // namespace quorix::platform
