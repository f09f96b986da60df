// The loaded program: constant pool, statement area, symbol and procedure
// records. Only one image is current at a time (the runtime holds it).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vm/form_image.h"

namespace quorix {

struct VariableRecord;

constexpr uint8_t kSymbolAreaAtRunTime = 0x80;  // file said area -1

struct SymbolRecord {
  const char* name;         // into the pool
  const char* alias;        // into the pool, or null
  uint8_t flags;            // file flag byte; bit 7 set when the file's area was -1
  VariableRecord* binding;  // cached binding, null until first use
  int16_t area;             // 0..9 field, 11 memory variable, -1 found at run time
  uint16_t extra;
  // The name as the variable table keeps names (upper case, cut, no
  // trailing blanks), made once by the loader; empty when not made.
  char key[11];  // kNameMax + 1 (core/variable_record.h)
};

struct ProcedureRecord {
  const char* name;  // into the pool, upper case
  uint16_t entry;    // word index of the first statement; 0 = none
  uint16_t kind;     // compared with the kind the caller asks for
};

constexpr int kImagePathMax = 83;  // the chain table keeps 83 bytes of path

struct ProgramImage {
  std::string path;                   // upper case
  std::vector<char> pool;             // constant pool, plus a guard NUL
  std::vector<int16_t> code;          // statement area
  std::vector<SymbolRecord> symbols;  // symbol count + 1 records
  int symbolCount = 0;
  std::vector<ProcedureRecord> procedures;
  uint32_t statementAreaField = 0;  // header field 18
  uint16_t headerField30 = 0;
  std::vector<FormImage> forms;  // REPORT FORM and LABEL FORM records
  int variableMark = 0;          // memory-variable count at load time
};

}  // namespace quorix
