// The runtime's one sound output: a voice queue that plays its notes in
// the background, and the speaker, whose tones the caller waits for. A
// thread of its own renders both into the sink the settings choose
// (pcm_sink.h); the log setting records every note queued and every tone.
#pragma once

#include "platform/sound_timing.h"

namespace quorix::platform {

// Opens the voice with a queue of `room` notes; the queue is empty, not
// started, with the given accent.
void voiceOpen(int room, const VoiceAccent& accent);
// Stops the voice at once: the notes waiting are dropped.
void voiceClose();
// The accent of the notes queued from now on; 0, or a non-zero code for an
// accent the voice refuses (it keeps the one before).
int voiceSetAccent(const VoiceAccent& accent);
// False when the voice is not open or its queue is full.
bool voiceQueueNote(int number, int length, int dots);
// Starts playing the queue; notes queued later play as they come.
void voiceStart();
// The notes not yet played to their end (the sounding one among them).
int voiceWaitingNotes();

// Sounds `seconds` of a tone of `hz` and returns when it has been played.
void speakerTone(double hz, double seconds);

// Stops the voice, ends the thread and closes the sink and the log. The
// next use opens them again.
void soundShutDown();

}  // namespace quorix::platform
