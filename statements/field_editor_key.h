// READ's Ctrl+PgDn (key 547) on a GET of a Memo or Picture field: the
// field's own editor takes it, and READ stays on the field.
#pragma once

namespace quorix {

struct Runtime;
struct VariableRecord;

// On key 547 over a Memo field opens the memo editor, over a Picture field
// or variable the picture window; stores what comes back (a field into the
// record) and returns true, `changed` set when the value changed (a failed
// store is raised as an error). False, with nothing done, for another key
// or another kind of value.
bool openFieldEditorForKey(Runtime& rt, VariableRecord& variable, int key, bool& changed);

}  // namespace quorix
