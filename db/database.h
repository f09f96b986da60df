// The engine's state: the work-area slots, the selected area, the
// settings the SET statements write, and the calls the engine makes into
// the interpreter. The runtime holds one by value; the operations that name
// a slot take it by reference, and an open work area knows the database it
// belongs to, so the operations on one area reach it through the area.
#pragma once

#include <string>

#include "db/database_settings.h"
#include "db/engine_notices.h"
#include "db/lock_state.h"

namespace quorix {

struct ValueSettings;
struct WorkArea;

constexpr int kWorkAreaSlots = 12;

struct Database {
  // `values` are the runtime's value settings: the date format and the
  // century of Dates stored into Character fields and of listings.
  explicit Database(const ValueSettings& values) : values(values) {}
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Slots 0..11; slot 11 (memory variables) belongs to the variable table
  // and stays empty here.
  WorkArea* areas[kWorkAreaSlots] = {};
  int currentArea = 0;  // the selected area (SELECT)
  DatabaseSettings settings;
  const ValueSettings& values;
  EngineHooks hooks;
  int relationDepth = 0;  // relations being followed, against loops
  LockState locking;      // RETRYCNT(), TIMEOUT(), NETERR()
  // What the last failed openTable could not do, naming the file it failed
  // on (the memo file, say), for the description of its error; empty when
  // the table's own name says enough.
  std::string openFailure;
};

}  // namespace quorix
