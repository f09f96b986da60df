// The handlers of the statements that read many records, by family.
#pragma once

namespace quorix {

void registerBulkStatistics();    // COUNT, SUM, AVERAGE, CALCULATE, STD
void registerLocateStatements();  // LOCATE, CONTINUE
void registerListRecords();       // LIST / DISPLAY of records
void registerJoinStatement();
void registerUpdateStatement();

}  // namespace quorix
