/*
 * Renders a voice's queued notes and a caller's tone as square waves on one background thread, in
 * chunks of at most a hundredth of a second. Callers change the voice and the tone under one mutex
 * and wake the thread, which mixes a chunk, writes it to the sink unlocked and then counts it off.
 * A note stays at the head of the queue until its time is up or the voice stops, while a tone's
 * caller sleeps until the tone is counted as finished. Opening the voice or playing a tone starts
 * the thread and sink when they are not running, also after a shutdown.
 */
#include "platform/sound_output.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/note_queue.h"
#include "platform/pcm_sink.h"

namespace quorix::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kChunkFrames = kSampleRate / 100;
// Amplitudes leave room for a note and a tone sounding together.
constexpr double kFullVoice = 12000;
// Both at full strength reach 24000, below the 16-bit limit of 32767.
constexpr double kToneAmplitude = 12000;
constexpr int kAccentRefused = 1;

long long framesOf(double seconds) { return std::llround(seconds * kSampleRate); }

// Adds a square wave to `mix`; gives the phase (0 to 1) after it.
double addSquare(int32_t* mix, int frames, double hz, double amplitude, double phase) {
  const double step = hz / kSampleRate;
  const auto high = static_cast<int32_t>(amplitude);
  for (int i = 0; i < frames; ++i) {
    mix[i] += phase < 0.5 ? high : -high;
    phase += step;
    // Keeps the remainder instead of going back to 0, so that the pitch stays true: 0.9 plus a
    // step of 0.3 goes on at 0.2. Handing the phase back to the caller lets the wave run on across
    // chunks without a jump.
    if (phase >= 1) phase -= 1;
  }
  return phase;
}

// The voice and the note it renders. Guarded by the output's mutex.
struct Voice {
  bool open = false;
  bool started = false;
  NoteQueue queue;
  VoiceAccent accent;
  unsigned generation = 0;  // a stop starts a new one
  bool sounding = false;
  // Counts the note's whole time, its silent end included.
  long long framesLeft = 0;
  // Counts the part that is heard; it falls below 0 during the silent end.
  long long soundingFramesLeft = 0;
  double hz = 0;
  double amplitude = 0;
  double phase = 0;
};

struct Tone {
  bool active = false;
  long long framesLeft = 0;
  double hz = 0;
  double phase = 0;
  unsigned finished = 0;  // tones played to their end
};

class SoundOutput {
 public:
  ~SoundOutput() { shutDown(); }

  void ensureRunning() {
    if (running_) return;
    sink_ = openChosenSink();
    {
      // A shutdown leaves quit_ set; unless it is cleared before the thread starts, the new thread
      // would leave its loop at once.
      std::lock_guard lock(mutex_);
      quit_ = false;
    }
    thread_ = std::thread([this] { run(); });
    running_ = true;
  }

  void shutDown() {
    if (running_) {
      {
        // The flag is set under the lock so that the thread cannot miss it between its check and
        // its wait. The join comes before the sink is finished, because the thread may still be
        // writing to it.
        std::lock_guard lock(mutex_);
        quit_ = true;
        stopVoice();
      }
      wake_.notify_all();
      done_.notify_all();
      thread_.join();
      sink_->finish();
      sink_.reset();
      running_ = false;
    }
    // Stands outside the test above because a tone of no length is logged without starting the
    // thread.
    if (log_) std::fclose(log_);
    log_ = nullptr;
  }

  void open(int room, const VoiceAccent& accent) {
    // Must come before the lock, since it takes the same non-recursive mutex itself.
    ensureRunning();
    std::lock_guard lock(mutex_);
    stopVoice();
    voice_.open = true;
    voice_.queue.setRoom(static_cast<std::size_t>(std::max(room, 0)));
    voice_.accent = accent;
  }

  void close() {
    std::lock_guard lock(mutex_);
    stopVoice();
  }

  int setAccent(const VoiceAccent& accent) {
    std::lock_guard lock(mutex_);
    // A refusal leaves the accent as it was: tempo 63 or 511 is refused, 64 and 510 are taken.
    if (!voice_.open || accent.tempo < kLowestAccentTempo || accent.tempo > kHighestAccentTempo ||
        accent.volume < 0 || accent.volume > 255 || accent.mode < 0 || accent.mode > 2)
      return kAccentRefused;
    voice_.accent = accent;
    return 0;
  }

  bool queueNote(int number, int length, int dots) {
    {
      std::lock_guard lock(mutex_);
      if (!voice_.open) return false;
      const VoiceAccent& a = voice_.accent;
      // A note that finds no room is neither logged nor waited for. The log line is written on
      // queueing, so it may precede the sound by a long time.
      if (!voice_.queue.push(QueuedNote{number, length, dots, a})) return false;
      char line[160];
      std::snprintf(line, sizeof line,
                    "note %d length %d dots %d tempo %d volume %d mode %d: %.2f Hz, %.4f s\n",
                    number, length, dots, a.tempo, a.volume, a.mode, noteFrequency(number),
                    noteSeconds(a.tempo, length, dots));
      logLine(line);
    }
    wake_.notify_all();
    return true;
  }

  void start() {
    {
      std::lock_guard lock(mutex_);
      // The flag stays set when the queue runs empty, which is why later notes need no new start.
      // Without an open voice the call does nothing.
      if (voice_.open) voice_.started = true;
    }
    wake_.notify_all();
  }

  int waitingNotes() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voice_.queue.size());
  }

  void playTone(double hz, double seconds) {
    char line[80];
    std::snprintf(line, sizeof line, "tone: %.2f Hz, %.4f s\n", hz, seconds);
    logLine(line);
    const long long frames = framesOf(seconds);
    if (frames <= 0) return;
    ensureRunning();
    std::unique_lock lock(mutex_);
    // The finished count is carried into the new tone so that it keeps growing: after 4 tones the
    // caller waits for 5. A quit also ends the wait, or the caller would hang once the thread is
    // gone.
    tone_ = Tone{true, frames, hz, 0, tone_.finished};
    const unsigned target = tone_.finished + 1;
    wake_.notify_all();
    done_.wait(lock, [&] { return tone_.finished >= target || quit_; });
  }

 private:
  // The caller holds the mutex. The accent and the queue's room are left alone.
  void stopVoice() {
    voice_.open = false;
    voice_.started = false;
    voice_.queue.clear();
    voice_.sounding = false;
    ++voice_.generation;
  }

  // One line per note and tone when the log setting names a file.
  void logLine(const char* line) {
    if (!log_) {
      const char* path = std::getenv(kSoundLogSetting);
      if (!path || !*path) return;
      // The first opening empties the file; one after a shutdown appends, so the earlier lines
      // survive.
      log_ = std::fopen(path, logWritten_ ? "a" : "w");
      if (!log_) return;
      logWritten_ = true;
    }
    std::fputs(line, log_);
    std::fflush(log_);
  }

  // Starts the note at the head of the queue; notes that take no time are
  // done at once.
  void takeNextNote() {
    while (voice_.started && !voice_.sounding && !voice_.queue.empty()) {
      const QueuedNote& note = voice_.queue.front();
      const long long frames = framesOf(noteSeconds(note.accent.tempo, note.length, note.dots));
      if (frames <= 0) {
        voice_.queue.pop();
        continue;
      }
      voice_.sounding = true;
      voice_.framesLeft = frames;
      // In mode 0 a note of 1000 frames sounds for 875 and is silent for 125.
      voice_.soundingFramesLeft = std::llround(frames * soundingShare(note.accent.mode));
      voice_.hz = noteFrequency(note.number);
      // Volume 255 gives the full 12000, volume 128 about 6024.
      voice_.amplitude = kFullVoice * note.accent.volume / 255.0;
      voice_.phase = 0;
    }
  }

  void run() {
    std::vector<int32_t> mix(kChunkFrames);
    std::vector<int16_t> samples(kChunkFrames);
    Clock::time_point clockStart;
    long long clockFrames = 0;
    bool idle = true;
    std::unique_lock lock(mutex_);
    for (;;) {
      takeNextNote();
      if (quit_) break;
      if (!voice_.sounding && !tone_.active) {
        idle = true;
        // Needs no condition of its own: after any wake-up the loop looks at everything again, and
        // the lock is held from those checks until the wait releases it.
        wake_.wait(lock);
        continue;
      }
      // The clock starts afresh after a silence; otherwise the idle time would count as already
      // due and chunks would go out unpaced.
      if (idle) {
        clockStart = Clock::now();
        clockFrames = 0;
        idle = false;
      }
      long long n = kChunkFrames;
      // The chunk ends with whichever sound ends first, so the next note can begin on the very
      // next frame.
      if (voice_.sounding) n = std::min(n, voice_.framesLeft);
      if (tone_.active) n = std::min(n, tone_.framesLeft);
      const int frames = static_cast<int>(n);
      std::fill(mix.begin(), mix.end(), 0);
      const bool hadVoice = voice_.sounding;
      const bool hadTone = tone_.active;
      const unsigned generation = voice_.generation;
      double voicePhase = voice_.phase;
      double tonePhase = tone_.phase;
      // A rest has 0 Hz: it adds nothing to the mix but still uses up its frames.
      if (hadVoice && voice_.hz > 0) {
        // The clamp covers the chunk in which the sound stops partway and the silent ones after
        // it, where the count is negative.
        const int heard = static_cast<int>(std::clamp<long long>(voice_.soundingFramesLeft, 0, n));
        voicePhase = addSquare(mix.data(), heard, voice_.hz, voice_.amplitude, voicePhase);
      }
      if (hadTone) tonePhase = addSquare(mix.data(), frames, tone_.hz, kToneAmplitude, tonePhase);
      // The sink may take its time, so callers can queue or stop meanwhile; mix and samples belong
      // to this thread alone.
      lock.unlock();
      for (int i = 0; i < frames; ++i)
        samples[i] = static_cast<int16_t>(std::clamp(mix[i], -32767, 32767));
      sink_->write(samples.data(), frames);
      lock.lock();
      if (!sink_->keepsTime()) {
        clockFrames += frames;
        // Due times are reckoned from the start of the sounding stretch, not from the last chunk,
        // so small delays do not add up. Other wake-ups do not cut the wait short; a quit does.
        const auto due =
            clockStart + std::chrono::microseconds(clockFrames * 1000000 / kSampleRate);
        wake_.wait_until(lock, due, [&] { return quit_; });
      }
      // A stop while the lock was free has emptied the queue; popping now could remove a note
      // queued since.
      if (hadVoice && voice_.sounding && voice_.generation == generation) {
        voice_.framesLeft -= n;
        voice_.soundingFramesLeft -= n;
        voice_.phase = voicePhase;
        if (voice_.framesLeft <= 0) {
          voice_.sounding = false;
          voice_.queue.pop();
        }
      }
      // A tone begun while the lock was free is not in this chunk and must not be charged for it.
      if (hadTone && tone_.active) {
        tone_.framesLeft -= n;
        tone_.phase = tonePhase;
        if (tone_.framesLeft <= 0) {
          tone_.active = false;
          ++tone_.finished;
          done_.notify_all();
        }
      }
    }
  }

  // Guards voice_, tone_ and quit_. The thread uses sink_ without it, as that pointer changes only
  // before the thread starts and after it is joined.
  std::mutex mutex_;
  std::condition_variable wake_;  // the thread waits for work
  std::condition_variable done_;  // callers wait for a tone
  Voice voice_;
  Tone tone_;
  std::unique_ptr<PcmSink> sink_;
  std::thread thread_;
  bool running_ = false;  // only the interpreter's thread reads it
  bool quit_ = false;
  std::FILE* log_ = nullptr;
  bool logWritten_ = false;
};

SoundOutput& output() {
  // Built on first use; its destructor joins the thread at exit, since destroying a joinable
  // std::thread ends the program.
  static SoundOutput s;
  return s;
}

}  // namespace

void voiceOpen(int room, const VoiceAccent& accent) { output().open(room, accent); }
void voiceClose() { output().close(); }
int voiceSetAccent(const VoiceAccent& accent) { return output().setAccent(accent); }
bool voiceQueueNote(int number, int length, int dots) {
  return output().queueNote(number, length, dots);
}
void voiceStart() { output().start(); }
int voiceWaitingNotes() { return output().waitingNotes(); }
void speakerTone(double hz, double seconds) { output().playTone(hz, seconds); }
void soundShutDown() { output().shutDown(); }

}  // namespace quorix::platform
