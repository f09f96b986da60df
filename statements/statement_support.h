// Shared pieces of the database statement handlers.
#pragma once
#include <cstdint>
#include <vector>

namespace quorix {

struct Runtime;
struct WorkArea;
struct VariableRecord;
struct ExpressionListEntry;

// The table of the statement's clause area; raises 11 when it is empty.
WorkArea& clauseTable(Runtime& rt);
// Raises `result` with the table's file name unless it is 0, 39 or 40.
void raiseUnlessBoundary(const WorkArea& w, int result);
// Raises `result` with the table's file name unless it is 0.
void raiseOnError(const WorkArea& w, int result);

// The statement's field list as field numbers of `w`; a listed field of
// another table is an error.
std::vector<int> listedFields(const Runtime& rt, const WorkArea& w);

// GO TOP as its statement does it: the boundaries are no error, an index
// entry past the table is 64, a damaged index is named.
void goTopOrRaise(WorkArea& w);

// Puts the expression block in place of the key code of the n-th index in
// the area's list (0 and 1: the first); 0, 11 without a table, 82 without
// such an index.
int installIndexKeyCode(Runtime& rt, int area, int n, const int16_t* block);

// One pair of a REPLACE: the expression's value into the field, converted
// as REPLACE converts it.
void storeReplacement(Runtime& rt, VariableRecord& field, const ExpressionListEntry& entry);

void registerAreaStatements();
void registerBulkStatements();
void registerRecordStatements();
void registerStructureStatements();  // also INSERT BLANK and the template merge
void registerIndexStatements();
void registerIndexKeyCodeStatement();
void registerBulkCopyStatements();
void registerBrowseStatement();

}  // namespace quorix
