// Copying records between two open tables (COPY TO, APPEND FROM, SORT,
// TOTAL): whole when both have one layout, else field by field by name,
// memo and picture data included.
#pragma once
#include <string>
#include <vector>

#include "db/compiled_block.h"
#include "db/work_area.h"

namespace quorix {

// The entries that create a table with the given fields of `w` (all of
// them when `fields` is empty).
std::vector<FieldSpec> fieldSpecsOf(const WorkArea& w, const std::vector<int>& fields);

// Both tables have the same fields, by name, type, width and decimals, in
// the same order and no Memo or Picture field: a record's bytes mean the
// same in either.
bool sameRecordLayout(const WorkArea& a, const WorkArea& b);

// The field's value as a statement would store it (memo text and picture
// data read through the memo file). 0 or an error number.
int readFieldValue(WorkArea& w, VariableRecord& f, BlockValue& out);

// Appends one record to `target` holding the current record of `source`:
// the bytes when `whole`, else every field whose
// name `target` has, by value; `only` limits these to the given target
// fields. The deletion mark goes with either. 0 or an error number.
int appendRecordCopy(WorkArea& source, WorkArea& target, bool whole,
                     const std::vector<int>& only = {});

// Copies into each field of `target`'s current record (those in `only`,
// or all) the field of the same name of `source`'s current record, when
// there is one. 0 or an error number.
int copyFieldsByName(WorkArea& source, WorkArea& target, const std::vector<int>& only = {});

// A table a statement has just made and fills alone (the target of COPY
// TO, SORT and TOTAL): locked whole and written through the write-behind
// buffer, so that an append costs no lock and no header write of its own.
// The record count goes out when the output ends. 0 or an error number.
int beginBulkOutput(WorkArea& w);
int endBulkOutput(WorkArea& w);

// The area (0..10) that has the file at `path` open, or -1: the file is
// the same when the system says so, whatever its name was written as.
int areaHoldingFile(const Database& db, const std::string& path);

}  // namespace quorix
