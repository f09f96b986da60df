// The printer channel's print job: text drawn in cells of a fixed-pitch
// font on the pages of the job, the page handling of the channel kept.
#pragma once
#include <string>

namespace quorix {

struct StatementContext;

// The document name the job carries.
constexpr const char* kPrintJobName = "Zarvon text";
// Longest run drawn at once; a longer run is drawn in pieces, one after
// the other on the same line.
constexpr int kPrintJobRunSize = 256;

bool printJobActive(const StatementContext& sc);
// Starts the job; one that cannot start asks Abort, Retry, Ignore and,
// unless retried into a good start, leaves the printer failed.
void printJobStart(StatementContext& sc);
// Ends the page in progress (when the position is off 0, 0) and the job.
void printJobEnd(StatementContext& sc);
void printJobPutChar(StatementContext& sc, char ch);
void printJobWrite(StatementContext& sc, const char* text, int length);
void printJobNewPage(StatementContext& sc);

}  // namespace quorix
