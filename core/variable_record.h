// VariableRecord describes both a memory variable and a table field; memory
// variables are the fields of pseudo work area 11. The in-memory form uses
// native pointers; the 44-byte disk form (".MEM" files) is written and read
// field by field, with the pointer members zeroed.
#pragma once
#include <cstdint>

namespace quorix {

constexpr int kNameMax = 10;        // variable and field names
constexpr int kMemoryVarArea = 11;  // owner area of memory variables
constexpr uint8_t kFlagPublic = 0x04;
constexpr uint8_t kFlagModified = 0x02;
constexpr uint8_t kArrayElementMark = '3';  // tree byte of array elements

struct VariableRecord {
  char name[kNameMax + 1];  // upper case; name[0] == 0 marks a released record
  uint8_t type;             // ValueType code, 255 for an unassigned element
  uint16_t width;           // display width / buffer capacity / array rows
  uint8_t decimals;         // Numeric decimals / array columns
  uint8_t flags;            // kFlagPublic, kFlagModified
  int8_t balance;           // name-tree balance; kArrayElementMark for elements
  uint8_t area;             // 0..10 table field, 11 memory variable
  VariableRecord* left;     // name tree (memory variables only)
  VariableRecord* right;
  VariableRecord* older;  // the next older record of the same name (name tree)
  void* data;             // text buffer, block copy, referenced variable, elements;
                          // for a field, its bytes inside the record buffer
  void* picture;          // picture data / memo text held in memory / array of element
  int16_t bindingSlot;    // program slot that bound this record, -1 for none
  union {
    int16_t integer;  // Integer and Logical
    int32_t date;     // Date day number
    double numeric;   // Numeric
    uint32_t pictureSize;
    uint16_t dimensions;  // Array: 1 or 2
  } value;
};

constexpr int kVariableRecordDiskSize = 44;

}  // namespace quorix
