#include "statements/sound_statements.h"

#include "core/statement_options.h"
#include "platform/sound_output.h"
#include "statements/music_text.h"
#include "statements/statement_context.h"
#include "vm/dispatcher.h"
#include "vm/operands.h"

namespace quorix {
namespace {

platform::VoiceAccent voiceAccentOf(const MusicStep& step) {
  return platform::VoiceAccent{step.tempo, step.volume, step.mode};
}

// An accent the voice refuses leaves the one before; nothing is reported
// (no accent the music language makes is outside the voice's range).
void sendAccent(const MusicStep& step) { platform::voiceSetAccent(voiceAccentOf(step)); }

// Opcode 186: option word 1 says a text is on the stack.
int opPlay(Runtime& rt) {
  MusicState& music = statementContext(rt).music;
  if (rt.regs.option1 != kPlayText) {
    soundStop(music);
    return 0;
  }
  popString(rt);
  playText(music, rt.operands.rightString);
  return 0;
}

}  // namespace

void playText(MusicState& music, const char* text) {
  if (!music.soundOpen) {
    // The opening accent; the settings' own follows before any note.
    platform::voiceOpen(kVoiceQueueRoom, platform::VoiceAccent{120, 255, 0});
    music.soundOpen = true;
  }
  if (kVoiceQueueRoom - platform::voiceWaitingNotes() < kLeastRoomForText) return;
  sendAccent(accentOf(music));
  for (const MusicStep& step : readMusicText(text, music)) {
    if (step.kind == MusicStep::kAccent)
      sendAccent(step);
    else
      platform::voiceQueueNote(step.number, step.length, step.dots);  // lost when full
  }
  // A queue that plays takes the new notes as they come.
  if (!music.soundStarted || platform::voiceWaitingNotes() == 0) {
    music.soundStarted = true;
    platform::voiceStart();
  }
}

void soundStop(MusicState& music) {
  if (!music.soundOpen && !music.soundStarted) return;
  platform::voiceClose();
  music.soundOpen = false;
  music.soundStarted = false;
}

void endSound(Runtime& rt) {
  soundStop(statementContext(rt).music);
  platform::soundShutDown();
}

void registerSoundStatements() { setStatementHandler(kStmtPlay, opPlay); }

}  // namespace quorix
