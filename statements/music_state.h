// What the PLAY statement keeps from one text to the next: whether the
// voice is open and playing, and the music language's settings. The
// settings outlive a stop of the sound.
#pragma once

namespace quorix {

struct MusicState {
  bool soundOpen = false;
  bool soundStarted = false;
  int octave = 2;        // 0 to 6
  int noteLength = 4;    // 1 whole, 4 quarter ... 64; 0 takes no time
  int tempo = 120;       // quarter notes a minute, 32 to 255
  int volume = 100;      // 1 to 255
  int articulation = 0;  // 0 normal, 1 legato, 2 staccato
};

}  // namespace quorix
