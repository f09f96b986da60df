// The report and label form records that the compiler places in a program
// file and the runtime reads: byte positions of their 16-bit little-endian
// fields, and the limits both sides enforce.
#pragma once

namespace quorix {

// The form table: header word 2 holds its pool offset (0: no forms). It is
// a count word, then per form four words: the pool offset of its name, its
// kind, the pool offset of its record and the record's length in bytes.
constexpr int kHeaderFormTable = 2;
constexpr int kFormTableEntryWords = 4;
constexpr int kFormKindReport = 1;
constexpr int kFormKindLabel = 2;

// Report form record. Text and expression offsets count from the text area
// (position kReportTextArea); -1 is "none". Expressions are whole blocks
// ([10][n][items][-2]) at even offsets.
constexpr int kReportPageHeadings = 2;  // four words
constexpr int kReportGroup = 10;
constexpr int kReportSubgroup = 12;
constexpr int kReportGroupHeading = 14;
constexpr int kReportSubgroupHeading = 18;
constexpr int kReportEjectPerGroup = 22;
constexpr int kReportPageWidth = 24;
constexpr int kReportLinesPerPage = 26;
constexpr int kReportLeftMargin = 28;
constexpr int kReportRightMargin = 30;
constexpr int kReportColumnCount = 32;
constexpr int kReportDoubleSpacing = 34;  // 'Y'
constexpr int kReportSummaryOnly = 36;    // 'Y'
constexpr int kReportEjectBefore = 40;
constexpr int kReportEjectAfter = 42;
constexpr int kReportColumnRecords = 46;
constexpr int kReportTextArea = 48;
constexpr int kReportHeaderSize = 50;

constexpr int kColumnRecordSize = 20;
constexpr int kColumnWidth = 0;
constexpr int kColumnTotalled = 6;
constexpr int kColumnContents = 10;
constexpr int kColumnHeadings = 12;  // four words

constexpr int kFormHeadingLines = 4;
// The totals are kept per totalled column in fixed sets of ten.
constexpr int kReportTotalsMax = 10;
constexpr int kReportColumnsMax = 24;

// Label form record: 16-bit words at these word positions.
constexpr int kLabelLines = 1;
constexpr int kLabelWidth = 2;
constexpr int kLabelLeftMargin = 3;
constexpr int kLabelBlankLines = 4;
constexpr int kLabelSpaces = 5;
constexpr int kLabelAcross = 6;
constexpr int kLabelLineExpressions = 7;  // 16 words
constexpr int kLabelExpressionArea = 23;
constexpr int kLabelHeaderWords = 24;
constexpr int kLabelLinesMax = 16;

// REPORT FORM and LABEL FORM option word 1.
constexpr int kFormToPrinter = 0x01;
constexpr int kFormHeading = 0x04;  // REPORT: a HEADING text in text register 1
constexpr int kFormNoEject = 0x08;  // REPORT: no eject after printing
constexpr int kFormDetails = 0x10;  // REPORT: detail lines even for a summary form
constexpr int kFormToFile = 0x20;   // the output goes to the file of the file name register
constexpr int kFormSummary = 0x40;  // REPORT: SUMMARY, no detail lines
constexpr int kFormPlain = 0x80;    // REPORT: PLAIN, no page number, date or page breaks

}  // namespace quorix
