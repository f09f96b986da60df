// Memo and picture data of the current record, held in memory from their
// first read or change until the record is written back or left.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/variable_record.h"

namespace quorix {

struct WorkArea;

// The data of one Memo or Picture field of the current record. The work
// area owns it; the field entry's memo pointer points at its bytes (the
// NUL-terminated text, or the picture block itself), which is what the
// expression code reads.
struct HeldMemo {
  std::string bytes;        // the text (or picture), any length up to 5000
  uint32_t diskLength = 0;  // length as last read from the file; 0 unknown
  bool loaded = false;      // bytes came from the file
};

HeldMemo* heldMemo(WorkArea& w, const VariableRecord& f);

// The text of a Memo field (read from the file on first use). 0, 44 when
// the table has no memo file, 97 for a bad block number or a text without
// terminator (the first 5000 bytes are kept).
int memoValue(WorkArea& w, VariableRecord& f, std::string& text);
// REPLACE memo WITH text: 124 when longer than 5000, 26 on a read-only
// table. Marks the record changed only when the text really changes.
int storeMemoText(WorkArea& w, VariableRecord& f, const char* text, size_t length);
// The picture of a Picture field (read on first use); empty when none.
int pictureValue(WorkArea& w, VariableRecord& f, std::string& picture);
// Stores a picture (its first two bytes give its length) and writes it to
// the memo file at once.
int storePicture(WorkArea& w, VariableRecord& f, const uint8_t* picture, size_t length);

// Writes every changed held memo of the record; the first error stops.
int writeRecordMemos(WorkArea& w);
void releaseRecordMemos(WorkArea& w);

}  // namespace quorix
