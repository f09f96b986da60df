// GETs placed by other statements (the full-screen record editor) and the
// READ loop they share with @ ... GET and READ.
#pragma once

namespace quorix {

struct Runtime;

// A GET of the field `fieldName` (upper case) of the table in work area
// `area` (0..9) at (row, col), drawn at once.
void placeFieldGet(Runtime& rt, int area, const char* fieldName, int row, int col);

// Runs the format routine at `entry` to place GETs; CLEAR in it clears the
// screen but keeps the GETs placed so far.
void runFormatRoutine(Runtime& rt, int entry);

// READ: edits the pending GETs. `options` holds kRead... bits; with
// kReadStartAt the READ starts at GET `startAt` (from 1). Returns the key
// that ended it (0 when no GET was pending).
int readPendingGets(Runtime& rt, int options, int startAt);

}  // namespace quorix
