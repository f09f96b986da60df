// The state of the statement layer: the alternate file, the printer
// channel, the output switches the router reads, the event routines, the
// setting words, what the ON variants keep, the music settings of PLAY,
// the menus and the light-bar prompts.
// The host creates one beside the runtime and points `Runtime::statements`
// at it; the statement handlers reach it from there.
#pragma once

#include "statements/alternate_file.h"
#include "statements/command_text.h"
#include "statements/dde_state.h"
#include "statements/event_routines.h"
#include "statements/light_bar_menu.h"
#include "statements/menu_table.h"
#include "statements/music_state.h"
#include "statements/on_variants.h"
#include "statements/output_router.h"
#include "statements/printer_channel.h"
#include "statements/setting_words.h"
#include "vm/runtime.h"

namespace quorix {

struct StatementContext {
  AlternateFile alternate;
  PrinterChannel printer;
  OutputSettings output;
  EventRoutines events;
  SettingWords settings;
  OnSettings on;
  MusicState music;
  CommandTextState commandText;
  MenuTable menus;
  PromptList prompts;
  DdeState dde;
};

inline StatementContext& statementContext(Runtime& rt) { return *rt.statements; }

}  // namespace quorix
