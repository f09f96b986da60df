// The per-statement registers that clause items fill and handlers read.
#pragma once
#include <cstdint>
#include "core/statement_options.h"
#include "core/variable_record.h"

namespace quorix {

constexpr int kListMax = 128;
constexpr int kFileNameMax = 70;  // bytes, with the NUL
constexpr int kTextRegisterMax = 256;
constexpr int kModuleNameMax = 120;

struct ExpressionListEntry {
  const int16_t* block;  // points at the block's word 10
  uint16_t length;       // the block's count word
};

struct StatementRegisters {
  int16_t clauseArea = 0;   // work area the statement acts on
  int16_t defaultArea = 0;  // the selected work area
  int16_t targetArea = 0;   // INTO / TO / WITH area
  int16_t variableArea = kMemoryVarArea;
  int16_t option1 = 0;
  int16_t option2 = 0;
  int16_t option3 = 0;  // also the type of the last value made text
  int32_t numberA = 0;
  int32_t numberB = 0;
  int16_t wordRegister = kScopeCurrent;  // record scope word
  char fileName[kFileNameMax] = {};
  char fileName2[kFileNameMax] = {};
  char text1[kTextRegisterMax] = {};
  char text2[kTextRegisterMax] = {};
  const char* spareString = nullptr;  // item 526
  const int16_t* pending = nullptr;   // FOR / WHILE block
  const int16_t* pending2 = nullptr;
  VariableRecord* target = nullptr;
  VariableRecord* variables[kListMax + 1] = {};
  ExpressionListEntry expressions[kListMax + 1] = {};
  VariableRecord* fields[kListMax + 1] = {};
  int fieldCount = 0;
  int16_t currentLine = 0;
  char moduleName[kModuleNameMax + 1] = {};
  double leftDouble = 0, rightDouble = 0;  // items 524 and 525
};

// The scope reset of table operations and the error routine.
void resetScopeRegisters(StatementRegisters& regs);

}  // namespace quorix
