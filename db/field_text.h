// Field values and the fixed-width text that stands for them in a record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/variable_record.h"
#include "db/compiled_block.h"

namespace quorix {

struct Database;
struct WorkArea;

// The value type code of a descriptor's type letter (0xFF if unknown).
uint8_t fieldTypeFromLetter(char letter);

std::string fieldText(const VariableRecord& f);  // the raw bytes
double fieldNumber(const VariableRecord& f);     // blank or "***" give 0
bool fieldLogical(const VariableRecord& f);      // T, t, Y, y are true
int32_t fieldDate(const VariableRecord& f);      // blank gives 0
// The memo block number of a Memo or Picture field; -1 when the text is
// not a number (error 97 for the callers).
long fieldBlockNumber(const VariableRecord& f);
// Converts the field's text into its cached value.
void loadFieldValue(VariableRecord& f);

// Writes the blank text of a field: 0 for Numeric, spaces otherwise.
void blankField(VariableRecord& f);
// Fixed-point text right-aligned in the width; "*" over the whole width
// when the number does not fit.
void formatNumberField(char* out, int width, int decimals, double value);

// Raw stores into the record buffer; they do not mark anything changed.
void putText(VariableRecord& f, const char* text, size_t length);
void putNumber(VariableRecord& f, double value);
void putLogical(VariableRecord& f, bool value);
void putDate(VariableRecord& f, int32_t dayNumber);
void putBlockNumber(VariableRecord& f, long block);  // 0 gives spaces

// A date's text in the date format and century of the database's value
// settings: how Date values become text in Character fields and listings
// (Character text stored into a Date field is read in that format too).
std::string dateDisplayText(const Database& db, int32_t dayNumber);

// Stores a value into a field of `w` with the conversions of the field's
// type (Memo fields go to the memo layer), marking field and record
// changed. 0 or an error number (74, 97, 99, 124, 26 on a read-only table).
int storeFieldValue(WorkArea& w, VariableRecord& f, const BlockValue& v);

}  // namespace quorix
