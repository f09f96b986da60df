// The settings the engine reads. The interpreter's SET statements write
// them; the engine never changes them except where a command treats one as
// changed for its own length (RECALL, PACK).
#pragma once

namespace quorix {

struct DatabaseSettings {
  bool deleted = false;   // SET DELETED: deleted records are passed over
  int openMode = 3;       // file-layer flags tables, indexes and memos use
  int decimals = 2;       // SET DECIMALS, for Numeric stored into Character
  bool softSeek = false;  // SET SOFTSEEK: a SEEK that misses stops at the next key
};

}  // namespace quorix
