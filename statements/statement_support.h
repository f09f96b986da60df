// Shared pieces of the database statement handlers.
#pragma once

namespace quorix {

struct Runtime;
struct WorkArea;

// The table of the statement's clause area; raises 11 when it is empty.
WorkArea& clauseTable(Runtime& rt);
// Raises `result` with the table's file name unless it is 0, 39 or 40.
void raiseUnlessBoundary(const WorkArea& w, int result);
// Raises `result` with the table's file name unless it is 0.
void raiseOnError(const WorkArea& w, int result);

// GO TOP as its statement does it: the boundaries are no error, an index
// entry past the table is 64, a damaged index is named.
void goTopOrRaise(WorkArea& w);

void registerAreaStatements();
void registerRecordStatements();
void registerIndexStatements();

}  // namespace quorix
