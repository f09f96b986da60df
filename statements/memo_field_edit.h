// Editing a Memo field in the memo editor window: what GET (Ctrl+PgDn on a
// memo GET, also in full-screen EDIT) and BROWSE call.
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

}  // namespace quorix
