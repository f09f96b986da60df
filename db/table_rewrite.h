// PACK and ZAP: the table is written anew beside itself and the copy takes
// the table's name in one rename, so a crash at any moment leaves either
// the whole old table or the whole new one, never neither.
#pragma once

namespace quorix {

struct WorkArea;

// Keeps the records not marked deleted (or none when `keepNone`), in
// their order, under the table's own header. The area goes on with the
// new file: the same open mode, fields, indexes, relations and alias; its
// lock is gone with the old file and its position is no record (the
// caller moves it). 0, or the error of the step that failed, with the
// table as it was.
int rewriteTable(WorkArea& w, bool keepNone);

// ZAP's memo file: an empty one in place of the old, when the table has
// one.
int emptyMemoFile(WorkArea& w);

}  // namespace quorix
