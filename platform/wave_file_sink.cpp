// The sound as a WAV file: 16-bit mono PCM. The sizes in the header are
// written when the sink finishes.
#include <cstdio>
#include <cstring>

#include "platform/pcm_sink.h"

namespace quorix::platform {
namespace {

void putLittle(unsigned char* at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

void makeHeader(unsigned char (&h)[44], uint32_t dataBytes) {
  std::memcpy(h, "RIFF", 4);
  putLittle(h + 4, 36 + dataBytes, 4);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  putLittle(h + 16, 16, 4);  // the format chunk's size
  putLittle(h + 20, 1, 2);   // PCM
  putLittle(h + 22, 1, 2);   // one channel
  putLittle(h + 24, kSampleRate, 4);
  putLittle(h + 28, kSampleRate * 2, 4);  // bytes a second
  putLittle(h + 32, 2, 2);                // bytes a frame
  putLittle(h + 34, 16, 2);               // bits a sample
  std::memcpy(h + 36, "data", 4);
  putLittle(h + 40, dataBytes, 4);
}

class WaveFileSink final : public PcmSink {
 public:
  explicit WaveFileSink(std::FILE* file) : file_(file) { writeHeader(); }
  ~WaveFileSink() override { finish(); }

  void write(const int16_t* samples, int count) override {
    if (!file_) return;
    for (int i = 0; i < count; ++i) {
      unsigned char bytes[2];
      putLittle(bytes, static_cast<uint16_t>(samples[i]), 2);
      std::fwrite(bytes, 1, 2, file_);
    }
    dataBytes_ += 2u * static_cast<uint32_t>(count);
  }
  bool keepsTime() const override { return false; }
  void finish() override {
    if (!file_) return;
    writeHeader();
    std::fclose(file_);
    file_ = nullptr;
  }

 private:
  void writeHeader() {
    unsigned char header[44];
    makeHeader(header, dataBytes_);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(header, 1, sizeof header, file_);
    std::fseek(file_, 0, SEEK_END);
  }

  std::FILE* file_;
  uint32_t dataBytes_ = 0;
};

}  // namespace

std::unique_ptr<PcmSink> openWaveFileSink(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return nullptr;
  return std::make_unique<WaveFileSink>(file);
}

}  // namespace quorix::platform
