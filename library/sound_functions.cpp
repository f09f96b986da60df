// ISMUSIC() and TONE(frequency, duration): whether notes of PLAY are
// still waiting, and one tone of the speaker that the program waits for.
#include "library/builtin_functions.h"
#include "platform/sound_output.h"
#include "platform/sound_timing.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/operands.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

void fnIsMusic(Runtime& rt, int) { pushLogical(rt.stack, platform::voiceWaitingNotes() != 0); }

// The duration counts system timer ticks, about 18.2 a second; a count of
// 0 or less sounds nothing.
void fnTone(Runtime& rt, int) {
  const int32_t ticks = popInteger32(rt);
  const int32_t frequency = popInteger32(rt);
  platform::speakerTone(platform::speakerFrequency(frequency), platform::speakerSeconds(ticks));
  pushLogical(rt.stack, true);
}

}  // namespace

void registerSoundFunctions() {
  setBuiltinByName("ISMUSIC", fnIsMusic);
  setBuiltinByName("TONE", fnTone);
}

}  // namespace quorix
