// PLAY: a text in the music language queues its notes in the voice, which
// plays them while the program goes on; PLAY alone stops the sound.
#pragma once

#include "statements/music_state.h"
#include "vm/runtime.h"

namespace quorix {

constexpr int kVoiceQueueRoom = 2000;
// Below this room a PLAY text is ignored.
constexpr int kLeastRoomForText = 5;

void playText(MusicState& music, const char* text);
// Stops the sound and closes the voice when it was opened or started.
void soundStop(MusicState& music);
// The termination step: the sound stops and its output ends.
void endSound(Runtime& rt);

void registerSoundStatements();

}  // namespace quorix
