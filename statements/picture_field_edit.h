// Editing a Picture field from BROWSE (Ctrl+PgDn, or a click on it).
#pragma once

namespace quorix {

struct Runtime;
struct WorkArea;
struct VariableRecord;

// The picture window comes with the pictures; until then this beeps, as
// for a field that has no editor. The place where BROWSE hands a Picture
// field over.
void pictureFieldEdit(Runtime& rt, WorkArea& w, VariableRecord& field);

}  // namespace quorix
