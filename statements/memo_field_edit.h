// Editing a Memo field in the memo editor window: what GET (Ctrl+PgDn on a
// memo GET), BROWSE and full-screen EDIT call.
#pragma once

namespace quorix {

struct Runtime;
struct WorkArea;
struct VariableRecord;

// Reads the field's text when it is not held yet, opens the editor titled
// "Memo" (12 rows, SET MEMOWIDTH columns but at most 70, at the foot of the
// output window) and, when the user changed the text, stores it as REPLACE
// would. Returns 0 or the error the store gave (124 too long, 26 read-only);
// `modified`, when given, says whether the user changed the text.
int memoFieldEdit(Runtime& rt, WorkArea& w, VariableRecord& field, bool* modified = nullptr);

// READ's Ctrl+PgDn (key 547): on a GET of a Memo field, edits the field as
// above and returns true, `changed` set when the text changed (a failed
// store is raised as an error). False, with nothing done, for another key
// or a GET of anything else.
bool memoGetKey(Runtime& rt, VariableRecord& variable, int key, bool& changed);

}  // namespace quorix
