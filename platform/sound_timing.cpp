/*
 * Turns note numbers, tempos and timer counts into hertz and seconds by plain arithmetic, with no
 * state.
 */
#include "platform/sound_timing.h"

#include <algorithm>
#include <cmath>

namespace quorix::platform {
namespace {

constexpr double kTimerHz = 1193180.0;
constexpr double kTicksPerSecond = kTimerHz / 65536.0;
constexpr long long kLowestSpeakerHz = 36;
constexpr long long kHighestSpeakerHz = 20000;

}  // namespace

double noteFrequency(int number) {
  if (number == kRestNote) return 0;
  return 440.0 * std::pow(2.0, (number - 45) / 12.0);
}

double noteSeconds(int tempo, int length, int dots) {
  if (length <= 0 || tempo <= 0) return 0;
  // A quarter note at tempo 240 takes 480 / (240 * 4) = 0.5 s.
  const double plain = 480.0 / (static_cast<double>(tempo) * length);
  // One dot gives a factor of 1.5, two give 1.75; negative counts are taken as none.
  return plain * (2.0 - std::pow(0.5, std::max(dots, 0)));
}

double soundingShare(int mode) {
  if (mode == 1) return 1.0;
  if (mode == 2) return 0.75;
  return 0.875;
}

double speakerFrequency(long long requested) {
  // Outside this range the divisor is 0 or wraps its 16 bits.
  const long long hz = std::clamp(requested, kLowestSpeakerHz, kHighestSpeakerHz);
  // A request for 1000 Hz gives divisor 1193 and so sounds at about 1000.15 Hz.
  const long long divisor = static_cast<long long>(kTimerHz) / hz;
  return kTimerHz / static_cast<double>(divisor);
}

double speakerSeconds(long long ticks) { return ticks <= 0 ? 0 : ticks / kTicksPerSecond; }

}  // namespace quorix::platform
