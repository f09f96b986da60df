// How high and how long the runtime's sounds are: the notes of the voice
// queue (12 to an octave, 0 a rest, lengths as fractions of a whole note)
// and the tones of the speaker (a timer divisor, a count of timer ticks).
#pragma once

namespace quorix::platform {

constexpr int kRestNote = 0;
// The tempo, volume and mode a note is played with. The tempo counts twice
// the quarter notes per minute, so 240 plays a quarter note in half a second.
struct VoiceAccent {
  int tempo = 240;
  int volume = 255;
  int mode = 0;  // 0 normal, 1 legato, 2 staccato
};
constexpr int kLowestAccentTempo = 64;
constexpr int kHighestAccentTempo = 510;

// Hertz of a note number; 0 for the rest. Number 45 (a in the fourth octave
// counted from 0) is 440 Hz.
double noteFrequency(int number);
// Seconds a note of `length` (1 whole, 4 quarter ...) with `dots` takes at
// `tempo`; each dot adds half of what the one before it added. A length of
// 0 takes no time.
double noteSeconds(int tempo, int length, int dots);
// The share of a note's time that sounds: legato all of it, normal 7/8,
// staccato 3/4; the rest is silence.
double soundingShare(int mode);

// The frequency the speaker sounds for a requested one: kept within the
// audible range, then made from the timer's 1193180 Hz by a whole divisor.
double speakerFrequency(long long requested);
// Seconds of `ticks` system timer ticks (about 18.2 a second); 0 for a
// count of 0 or less.
double speakerSeconds(long long ticks);

}  // namespace quorix::platform
