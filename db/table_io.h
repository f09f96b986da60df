// Record and header I/O shared by the table operations.
#pragma once
#include <cstdint>

namespace quorix {

struct WorkArea;

long long recordOffset(const WorkArea& w, uint32_t n);
// Reads record n into the buffer; the record's state is not touched.
// 0, 39 past the end of the file, or the layer's error.
int readRecordBytes(WorkArea& w, uint32_t n);
int writeRecordBytes(WorkArea& w, uint32_t n);
// Stamps today's date and the record count; the caller holds the header
// or file lock.
int rewriteHeader(WorkArea& w);
// Writes only the record count, after each appended record is on disk,
// and never lower than the count on disk; the caller holds the header or
// file lock.
int writeRecordCount(WorkArea& w);
// The count a write-behind append under the file lock held back.
int writePendingCount(WorkArea& w);
// At close: today's date, under the header lock when it is free at once
// (the date alone is worth no wait), and a pending count.
int stampHeader(WorkArea& w);
// Blank fields and deletion byte, as in the states without a record.
void blankRecord(WorkArea& w);
// Reading record n as the current record: state, deletion mark, relations.
int readCurrent(WorkArea& w, uint32_t n);
// Following the relations of w after a read or append.
int followRelations(WorkArea& w);
// Whether the current record passes SET DELETED and a plain filter;
// an evaluation failure gives 5 in `error`.
bool recordAccepted(WorkArea& w, int& error);

}  // namespace quorix
