// How long notes and tones last and how high they sound.
#include <gtest/gtest.h>

#include "platform/sound_timing.h"

namespace quorix::platform {
namespace {

// The expected seconds are 480 / (tempo * length) before dots. The tempo is the doubled one an
// accent carries, so 240 means 120 quarter notes a minute and a quarter lasts 0.5 s.
struct NoteCase {
  int tempo, length, dots;
  double seconds;
};

class NoteTime : public ::testing::TestWithParam<NoteCase> {};

TEST_P(NoteTime, FollowsTempoLengthAndDots) {
  const NoteCase& c = GetParam();
  EXPECT_NEAR(noteSeconds(c.tempo, c.length, c.dots), c.seconds, 1e-9)
      << c.tempo << " " << c.length << " " << c.dots;
}

// Each dot adds half of what was added before it: 0.5 s becomes 0.75 s with one dot and 0.875 s
// with two.
INSTANTIATE_TEST_SUITE_P(Cases, NoteTime,
                         ::testing::Values(NoteCase{240, 4, 0, 0.5}, NoteCase{240, 1, 0, 2.0},
                                           NoteCase{240, 4, 1, 0.75}, NoteCase{240, 4, 2, 0.875},
                                           NoteCase{400, 4, 0, 0.3}, NoteCase{64, 1, 0, 7.5},
                                           NoteCase{240, 64, 0, 0.03125},
                                           // A length of 0 takes no time (no division by 0).
                                           NoteCase{240, 0, 0, 0.0}, NoteCase{240, 0, 3, 0.0}));

// Twelve numbers double the frequency, counted from 45 at 440 Hz: 24 lies 21 steps lower, 440 *
// 2^(-21/12) = 130.81 Hz.
TEST(NotePitch, TwelveToAnOctaveWithTheRestAtZero) {
  EXPECT_EQ(noteFrequency(kRestNote), 0.0);
  EXPECT_NEAR(noteFrequency(45), 440.0, 1e-9);
  EXPECT_NEAR(noteFrequency(33), 220.0, 1e-9);
  EXPECT_NEAR(noteFrequency(24), 130.8128, 1e-3);
  EXPECT_NEAR(noteFrequency(83), 3951.066, 1e-2);
}

// The three shares are exact in binary, so they can be compared without a tolerance.
TEST(NoteArticulation, SoundingShareOfEachMode) {
  EXPECT_EQ(soundingShare(0), 0.875);
  EXPECT_EQ(soundingShare(1), 1.0);
  EXPECT_EQ(soundingShare(2), 0.75);
}

struct ToneCase {
  long long requested;
  double hz;
};

class SpeakerPitch : public ::testing::TestWithParam<ToneCase> {};

// The timer's divisor never becomes 0 or wraps: the frequency is kept
// within 36 Hz and 20 kHz first.
TEST_P(SpeakerPitch, StaysInTheAudibleRange) {
  EXPECT_NEAR(speakerFrequency(GetParam().requested), GetParam().hz, 0.01) << GetParam().requested;
}

// The results are not the requested values because the divisor is a whole number, rounded down:
// 1193180 / 440 gives 2711, which sounds at 440.13 Hz, and 20000 gives 59, which sounds at
// 20223.39 Hz. The top result therefore lies a little above the 20 kHz limit.
INSTANTIATE_TEST_SUITE_P(Cases, SpeakerPitch,
                         ::testing::Values(ToneCase{20, 36.0}, ToneCase{0, 36.0},
                                           ToneCase{-5, 36.0}, ToneCase{36, 36.0},
                                           ToneCase{440, 440.13}, ToneCase{20000, 20223.39},
                                           ToneCase{1193181, 20223.39},
                                           ToneCase{4000000000LL, 20223.39}));

// One tick is 65536 / 1193180 s, about 54.9 ms, so 18 ticks fall just short of a second.
TEST(SpeakerTime, TicksOfTheSystemTimer) {
  EXPECT_NEAR(speakerSeconds(18), 0.98866, 1e-4);
  EXPECT_NEAR(speakerSeconds(182), 9.9966, 1e-3);
  EXPECT_EQ(speakerSeconds(0), 0.0);
  EXPECT_EQ(speakerSeconds(-5), 0.0);  // no wait until the counter wraps
}

}  // namespace
}  // namespace quorix::platform
