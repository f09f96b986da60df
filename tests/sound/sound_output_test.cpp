// The voice queue and the speaker of the sound output, played into a WAV
// file whose size shows how many samples the thread rendered.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/pcm_sink.h"
#include "platform/sound_output.h"

namespace quorix::platform {
namespace {

// At this tempo 480 / (510 * 64) s times 44100 samples a second is 648.5, which the size checks
// count as 649. One dot makes it 972.8, counted as 973.
constexpr VoiceAccent kQuick{510, 255, 0};  // a note of length 64 is 14.7 ms

class SoundOutput : public ::testing::Test {
 protected:
  // The settings must be in place before a test makes its first sound call. The process id in the
  // name keeps test processes running side by side out of each other's file.
  void SetUp() override {
    wave_ = ::testing::TempDir() + "sound_output_" + std::to_string(getpid()) + ".wav";
    setenv(kSoundFileSetting, wave_.c_str(), 1);
    unsetenv(kSoundLogSetting);
  }
  void TearDown() override {
    // The output is shut down before its file is removed. Tests that have already shut it down
    // make this a second call, so repeating it must do no harm.
    soundShutDown();
    std::remove(wave_.c_str());
    unsetenv(kSoundFileSetting);
  }
  // Gives -1 for a missing file, which no expected size matches. The tests read it only after
  // soundShutDown().
  long long waveBytes() const {
    struct stat st {};
    return stat(wave_.c_str(), &st) == 0 ? st.st_size : -1;
  }
  // Polls each millisecond without a time limit, so the voice must have been started or the loop
  // never ends.
  static void waitForTheQueue() {
    while (voiceWaitingNotes() != 0) usleep(1000);
  }

  std::string wave_;
};

TEST_F(SoundOutput, NotesWaitUntilStartedAndPlayToTheEnd) {
  voiceOpen(2000, kQuick);
  // The 0 in the middle is a rest and takes as many samples as a sounded note.
  for (int number : {24, 0, 26}) EXPECT_TRUE(voiceQueueNote(number, 64, 0));
  EXPECT_EQ(voiceWaitingNotes(), 3);
  voiceStart();
  waitForTheQueue();
  EXPECT_TRUE(voiceQueueNote(28, 64, 1));  // a started queue plays what comes
  waitForTheQueue();
  soundShutDown();
  // 3 notes of 649 samples and a dotted one of 973, two bytes each.
  EXPECT_EQ(waveBytes(), 44 + 2 * (3 * 649 + 973));
}

TEST_F(SoundOutput, ANoteOfNoLengthTakesNoTime) {
  voiceOpen(2000, kQuick);
  EXPECT_TRUE(voiceQueueNote(24, 0, 0));
  EXPECT_TRUE(voiceQueueNote(26, 0, 2));
  voiceStart();
  waitForTheQueue();
  soundShutDown();
  EXPECT_EQ(waveBytes(), 44);
}

TEST_F(SoundOutput, AFullQueueRefusesNotesAndAStopEmptiesIt) {
  voiceOpen(5, kQuick);
  // Each note of length 1 lasts 480 / 510 s, about 0.94 s, so the queue is still far from played
  // out when voiceClose() has to empty it.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(voiceQueueNote(24, 1, 0));
  EXPECT_FALSE(voiceQueueNote(24, 1, 0));
  EXPECT_EQ(voiceWaitingNotes(), 5);
  voiceStart();
  voiceClose();
  EXPECT_EQ(voiceWaitingNotes(), 0);
  EXPECT_FALSE(voiceQueueNote(24, 1, 0));  // closed
}

TEST_F(SoundOutput, AccentsWithinTheVoicesRange) {
  voiceOpen(2000, kQuick);
  struct {
    VoiceAccent accent;
    bool taken;
  } cases[] = {
      {{64, 100, 0}, true},   {{510, 100, 2}, true},   {{400, 1, 1}, true},
      {{63, 100, 0}, false},  {{511, 100, 0}, false},  {{240, 256, 0}, false},
      {{240, 100, 3}, false}, {{240, 100, -1}, false},
  };
  // voiceSetAccent() gives 0 for an accent it takes. The cases sit on both sides of the limits:
  // tempo 64 to 510, volume up to 255, mode 0 to 2.
  for (const auto& c : cases)
    EXPECT_EQ(voiceSetAccent(c.accent) == 0, c.taken)
        << c.accent.tempo << " " << c.accent.volume << " " << c.accent.mode;
  voiceClose();
  EXPECT_NE(voiceSetAccent(kQuick), 0);  // no voice to take it
}

TEST_F(SoundOutput, ATonePlaysBeforeTheCallReturns) {
  speakerTone(440, 0.05);
  // Durations of zero or less add no samples, so the size is that of the first tone alone: 0.05 *
  // 44100 = 2205.
  speakerTone(440, 0);
  speakerTone(440, -3);
  soundShutDown();
  EXPECT_EQ(waveBytes(), 44 + 2 * 2205);
}

TEST_F(SoundOutput, OpensAgainAfterShutDown) {
  voiceOpen(2000, kQuick);
  EXPECT_TRUE(voiceQueueNote(24, 64, 0));
  // The queued note was never started, so shutting down drops it. The final size counts only the
  // second note.
  soundShutDown();
  EXPECT_EQ(voiceWaitingNotes(), 0);
  voiceOpen(2000, kQuick);
  EXPECT_TRUE(voiceQueueNote(24, 64, 0));
  voiceStart();
  waitForTheQueue();
  soundShutDown();
  EXPECT_EQ(waveBytes(), 44 + 2 * 649);
}

}  // namespace
}  // namespace quorix::platform
