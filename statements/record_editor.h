// The full-screen record editor of EDIT / CHANGE, APPEND and INSERT: one
// GET per field (or the GETs the SET FORMAT routine places), READ, then
// the key that ended the READ moves between records, deletes, saves or
// discards.
#pragma once
#include <vector>

namespace quorix {

struct Runtime;
struct WorkArea;

// Edits records of `w` from its current record until a key leaves the
// editor. `fields` are field numbers (empty: every field).
void runRecordEditor(Runtime& rt, WorkArea& w, const std::vector<int>& fields);

// EDIT / CHANGE (opcode 173).
void registerRecordEditor();

}  // namespace quorix
