// A table's structure as field entries: read from an open table, chosen
// by name, or read from the rows of a structure table (name, type letter,
// width, decimals), every row checked as the table header must hold it.
#pragma once
#include <string>
#include <vector>

#include "db/work_area.h"

namespace quorix {

// The type letter a field of that value type is stored with.
char fieldTypeLetter(uint8_t valueType);

std::vector<FieldSpec> fieldSpecsOf(const WorkArea& w);

// The fields named in `list` (names separated by commas, blanks around
// them ignored), in the list's order. 0, or 33 for a name the table lacks.
int chosenFieldSpecs(const WorkArea& w, const std::string& list, std::vector<FieldSpec>& out);

// Whether `spec` (a type letter and the width and decimals a row gives,
// the fixed widths of Logical, Date, Memo and Picture applied) is a field
// a table can hold: 0, 33 for a bad or repeated name, 35 for an unknown
// type, 36 for a width of 0 or over 254 or decimals that leave no room.
int checkFieldSpec(FieldSpec& spec);

// Every record of the open structure table `s` as a field entry, all
// checked: 0; or the error of the first bad row, whose description is in
// `badRow`; 37 for more than 128 fields, 32 for records wider than 4000
// bytes, 93 when the table has fewer than four fields.
int specsFromStructureTable(WorkArea& s, std::vector<FieldSpec>& out, std::string& badRow);

}  // namespace quorix
