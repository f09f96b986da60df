// Where the rendered sound goes: 16-bit mono samples at one fixed rate.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace quorix::platform {

constexpr int kSampleRate = 44100;

class PcmSink {
 public:
  virtual ~PcmSink() = default;
  virtual void write(const int16_t* samples, int count) = 0;
  // True when write waits for the device; otherwise the writer keeps time.
  virtual bool keepsTime() const = 0;
  // Lets what was written finish; called once before the sink goes.
  virtual void finish() {}
};

// The settings that choose the sink, read from the environment.
constexpr const char* kSoundFileSetting = "QUORIX_SOUND_FILE";      // a WAV file instead
constexpr const char* kSoundDeviceSetting = "QUORIX_SOUND_DEVICE";  // the device; "none": silence
constexpr const char* kSoundLogSetting = "QUORIX_SOUND_LOG";        // one line per note

// The sink the settings ask for. A device or file that will not open gives
// a silent sink that keeps time, so programs behave the same without sound.
std::unique_ptr<PcmSink> openChosenSink();

std::unique_ptr<PcmSink> openDeviceSink(const char* device);         // null when it will not open
std::unique_ptr<PcmSink> openWaveFileSink(const std::string& path);  // null likewise
std::unique_ptr<PcmSink> makeSilentSink();

}  // namespace quorix::platform
