// What the engine benchmarks share: a scratch folder of the run's own
// under /tmp, and the engine's state. Each benchmark is a program of its
// own, so each gets one of each.
#pragma once

#include <cstdlib>
#include <string>

#include "core/value_settings.h"
#include "db/database.h"

namespace quorix {

// /tmp/quorix-NAME-XXXXXX, made on the first call; later calls give the
// same folder whatever name they pass.
inline const std::string& scratchFolder(const char* name) {
  static const std::string dir = [name] {
    std::string templ = std::string("/tmp/quorix-") + name + "-XXXXXX";
    return std::string(mkdtemp(templ.data()));
  }();
  return dir;
}

// The engine's state, shared by the benchmarks of a program.
inline Database& database() {
  static const ValueSettings values;
  static Database db(values);
  return db;
}

}  // namespace quorix
