// Records as lines of text: fixed columns (SDF) or comma-separated with
// delimited texts (DELIMITED), written by COPY TO and read by APPEND FROM.
#pragma once
#include <string>
#include <vector>

#include "db/scope_walk.h"
#include "db/work_area.h"

namespace quorix {

enum class TextLayout { kSdf, kDelimited };

// The line of the current record (without its CR LF) for the given fields
// (all when empty). Dates are written as their stored eight digits, which
// fit their column whatever the date format and century.
std::string recordLine(WorkArea& w, const std::vector<int>& fields, TextLayout layout,
                       char delimiter);

// Fills the fields of `w`'s current (appended) record in order from one
// line; a line shorter than two characters leaves the record blank.
// A Date text is read as eight stored digits or in the date format.
// `fields`: the fields to fill, in order (all when empty).
int fillRecordFromLine(WorkArea& w, const std::string& line, TextLayout layout,
                       const std::vector<int>& fields);

// Writes the lines of the walk's records to the file at `path` (created).
// 0, 78 when it cannot be created, a write error, or the walk's error.
int exportRecords(WorkArea& w, ScopeWalk& walk, const std::string& path,
                  const std::vector<int>& fields, TextLayout layout, char delimiter);

// Appends one record to `w` per line of the file at `path`. 0, 78 when
// the file cannot be opened, or the first store's error.
int importRecords(WorkArea& w, const std::string& path, TextLayout layout,
                  const std::vector<int>& fields);

}  // namespace quorix
