// The music language of PLAY: reads a text into the notes and accents to
// queue, changing the music settings as its commands say.
#pragma once
#include <string_view>
#include <vector>

#include "statements/music_state.h"

namespace quorix {

struct MusicStep {
  enum Kind { kNote, kAccent } kind = kNote;
  int number = 0;  // note number: 12 a octave, 0 the rest
  int length = 0;
  int dots = 0;
  // An accent: the queue's tempo (twice the quarter notes a minute), the
  // volume and the articulation.
  int tempo = 0;
  int volume = 0;
  int mode = 0;
};

// The accent the settings give.
MusicStep accentOf(const MusicState& state);

// Notes a to g (with +, # or -, a length and dots), p pauses, o octave,
// < and >, l length, t tempo, v volume, m articulation; anything else is
// skipped.
std::vector<MusicStep> readMusicText(std::string_view text, MusicState& state);

}  // namespace quorix
