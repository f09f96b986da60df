#include "vm/clause_items.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "vm/display_text.h"
#include "vm/operands.h"
#include "core/errors.h"
#include "core/paths.h"
#include "vm/evaluation_stack.h"
#include "vm/loader.h"
#include "vm/procedures.h"
#include "vm/program_image.h"
#include "vm/routine_cache.h"
#include "vm/statement_hooks.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"
#include "vm/work_area_seam.h"
#include "core/error_numbers.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"

namespace quorix {
namespace {

ItemHandler gToName = nullptr;
ItemHandler gMacro = nullptr;
NestedCall gNestedCall = nullptr;
ItemHandler gArgumentCount = nullptr;

void copyText(char* dest, size_t size, const char* src) {
  size_t n = std::min(std::strlen(src), size - 1);
  std::memcpy(dest, src, n);
  dest[n] = 0;
}

// An inline block item [10][n][..][-2]; returns the position after it.
const int16_t* inlineBlock(const int16_t* pos, const int16_t** out) {
  requireWords(pos, 2);
  if (pos[0] != kOpBlock) raiseError(kErrOperandMissingOrWrongKind);
  int n = pos[1];
  if (n < 1) raiseError(kErrMalformedCodeOrMissing);
  requireWords(pos, n + 2);
  if (pos[n + 1] != -2) raiseError(kErrMalformedCodeOrMissing);
  *out = pos;
  return pos + 2 + n;
}

double popAsDouble() {
  popDouble();
  return gOperands.rightDouble;
}

const char* popText() {
  popString();
  return gOperands.rightString;
}

void buildFileName(char* dest, const char* ext, int directory) {
  std::string name = popText();
  std::string path = buildPath(name, ext, directory, kFileNameMax - 1);
  copyText(dest, kFileNameMax, path.c_str());
}

VariableRecord* popReference(int place, bool create, int wrongType) {
  StackEntry e = popEntry();
  return resolveReference(e, place, create, wrongType);
}

void lookUpRoutine(const int16_t* site, bool* startSubProgram) {
  const char* text = popText();
  int kind = gRegs.option3;
  if (int entry = cachedRoutineEntry(site, text, kind)) {
    pushInteger(static_cast<int16_t>(entry));
    return;
  }
  std::string name = text;
  for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  int index = findProcedureIndex(name.c_str(), kind);
  std::string base = name;
  if (index < 0) {
    size_t slash = base.find_last_of("\\/:");
    if (slash != std::string::npos) base = base.substr(slash + 1);
    size_t dot = base.find('.');
    if (dot != std::string::npos) base = base.substr(0, dot);
    index = findProcedureIndex(base.c_str(), kind);
  }
  if (index >= 0) {
    // Only a name the record's own can stand for is worth keeping: one
    // that matched after its path or extension was cut off is looked up
    // in full each time.
    if (std::strcmp(gProgram->procedures[static_cast<size_t>(index)].name, name.c_str()) == 0)
      rememberRoutine(site, index, kind);
    pushInteger(static_cast<int16_t>(gProgram->procedures[static_cast<size_t>(index)].entry));
    return;
  }
  // Not a procedure: a program file of that name in the program directory.
  std::string dir = programDirectory();
  for (const std::string& candidate : {name, base}) {
    std::string path = candidate;
    if (path.find('.') == std::string::npos) path += ".FST";
    if (path.find_first_of("\\/:") == std::string::npos) path = dir + path;
    if (path.size() >= kFileNameMax) continue;
    // A program compiled in memory from its source counts as present.
    if (fileExists(resolveCaseInsensitive(path)) || programProvided(path)) {
      copyText(gRegs.fileName, kFileNameMax, path.c_str());
      *startSubProgram = true;
      return;
    }
  }
  raiseErrorWithText(name, kErrNotRoutineOrProgram);
}

}  // namespace

void setExpressionClauseItem(int code, ItemHandler handler) {
  if (code == kOpToName) gToName = handler;
  if (code == kOpMacro) gMacro = handler;
}

void setNestedFunctionCall(NestedCall call) { gNestedCall = call; }
void setArgumentCountItem(ItemHandler handler) { gArgumentCount = handler; }

bool clauseItemRuns(int code) {
  if (code == kOpToName) return gToName;
  if (code == kOpMacro) return gMacro;
  if (code == kClArgCount) return gArgumentCount;
  if (code == kClCallFunction) return gNestedCall;
  switch (code) {
#define QUORIX_CLAUSE(code, name, listing, operands) case kCl##name:
#define QUORIX_SPARE_CLAUSE(code, name) case kCl##name:
#include "core/instruction_set.def"
      return true;
    default:
      return false;
  }
}

const int16_t* runClauseItem(int code, const int16_t* pc) {
  switch (code) {
    case kClTrap:
    case kClTrap2:
      noOpTrap();
      return pc;
    case kClOption3:
      requireWords(pc, 1);
      gRegs.option3 = pc[0];
      return pc + 1;
    case kClPopOption2:
      gRegs.option2 = static_cast<int16_t>(popInteger32());
      return pc;
    case kClTarget:
      gRegs.target = popReference(11, false, kErrMalformedCodeOrMissing);
      return pc;
    case kClArea:
      requireWords(pc, 1);
      gRegs.clauseArea = pc[0] == -1 ? gRegs.defaultArea : pc[0];
      return pc + 1;
    case kClTargetArea:
      requireWords(pc, 1);
      gRegs.targetArea = pc[0];
      return pc + 1;
    case kClScopeWord:
      requireWords(pc, 1);
      gRegs.wordRegister = pc[0];
      return pc + 1;
    case kClNumberA:
      gRegs.numberA = popInteger32();
      return pc;
    case kClVarArea:
      requireWords(pc, 1);
      gRegs.variableArea = pc[0] == -1 ? kMemoryVarArea : pc[0];
      return pc + 1;
    case kClReference: {
      StackEntry& e = peekEntry();
      VariableRecord* v = resolveReference(e, 14, false, kErrMalformedCodeOrMissing);
      popEntry();
      pushEntry(kTypePointer).var = v;
      return pc;
    }
    case kClPopOption1:
      popInteger();
      gRegs.option1 = gOperands.rightInt;
      return pc;
    case kClIndexBlock: {
      const int16_t* block;
      const int16_t* next = inlineBlock(pc, &block);
      int error = storeIndexExpression(gRegs.clauseArea, block);
      if (error) raiseError(error == kErrTableIndexOrMemoNotOpen ? kErrTableIndexOrMemoNotOpen : error);
      return next;
    }
    case kClUnsupported:
      raiseError(kErrUnsupportedClauseOrStatement);
    case kClText1:
      copyText(gRegs.text1, kTextRegisterMax, valueToText());
      return pc;
    case kClText2:
      copyText(gRegs.text2, kTextRegisterMax, valueToText());
      return pc;
    case kClNumberB:
      gRegs.numberB = popInteger32();
      return pc;
    case kClTextDrop:
      valueToText();
      return pc;
    case kClClearTarget:
      gRegs.target = nullptr;
      return pc;
    case kClRightDouble:
      gRegs.rightDouble = popAsDouble();
      return pc;
    case kClLeftDouble:
      gRegs.leftDouble = popAsDouble();
      return pc;
    case kClSpareString:
      gRegs.spareString = popText();
      return pc;
    case kClModule:
      copyText(gRegs.moduleName, sizeof gRegs.moduleName, popText());
      return pc;
    case kClLine:
      requireWords(pc, 1);
      gRegs.currentLine = pc[0];
      return pc + 1;
    case kClFileDbf: buildFileName(gRegs.fileName, ".DBF", 0); return pc;
    case kClFileNdx: buildFileName(gRegs.fileName2, ".NDX", 1); return pc;
    case kClFileTxt: buildFileName(gRegs.fileName, ".TXT", 2); return pc;
    case kClFileMem: buildFileName(gRegs.fileName, ".MEM", 3); return pc;
    case kClFileRaw: copyText(gRegs.fileName, kFileNameMax, popText()); return pc;
    case kClFileDat: buildFileName(gRegs.fileName, ".DAT", 5); return pc;
    case kClFileAny: buildFileName(gRegs.fileName, "", 7); return pc;
    case kClFileFrm: buildFileName(gRegs.fileName, ".FRM", 3); return pc;
    case kClArgCount:
      if (gArgumentCount) return gArgumentCount(pc);
      requireWords(pc, 1);
      return pc + 1;
    // The codes without effect.
#define QUORIX_SPARE_CLAUSE(code, name) case kCl##name:
#include "core/instruction_set.def"
      return pc;
    case kClAliasArea: {
      std::string alias = popText();
      while (!alias.empty() && alias.back() == ' ') alias.pop_back();
      for (auto& c : alias) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      int area = findWorkAreaByAlias(alias.c_str());
      if (area < 0) raiseErrorWithText(alias, kErrAliasOrAreaNotFound);
      gRegs.targetArea = static_cast<int16_t>(area);
      return pc;
    }
    case kClVarExprList: {
      requireWords(pc, 1);
      int n = pc[0];
      if (n < 0 || n > kListMax) raiseError(kErrMalformedCodeOrMissing);
      for (int i = 0; i < n; ++i) {
        StackEntry block = popEntry();
        if (block.type != kTypeExpression) raiseError(kErrOperandMissingOrWrongKind);
        gRegs.expressions[i] = {block.block, static_cast<uint16_t>(block.block[1])};
        gRegs.variables[i] = popReference(12, false, kErrOperandMissingOrWrongKind);
      }
      gRegs.expressions[n] = {nullptr, 0};
      gRegs.variables[n] = nullptr;
      return pc + 1;
    }
    case kClExprList: {
      requireWords(pc, 1);
      int n = pc[0];
      if (n < 0 || n > kListMax) raiseError(kErrMalformedCodeOrMissing);
      for (int i = n - 1; i >= 0; --i) {
        StackEntry block = popEntry();
        if (block.type != kTypeExpression) raiseError(kErrOperandMissingOrWrongKind);
        gRegs.expressions[i] = {block.block, static_cast<uint16_t>(block.block[1])};
      }
      gRegs.expressions[n] = {nullptr, 0};
      return pc + 1;
    }
    case kClPending:
      return inlineBlock(pc, &gRegs.pending);
    case kClVarList: {
      requireWords(pc, 1);
      int n = pc[0];
      if (n < 0 || n > kListMax) raiseError(kErrMalformedCodeOrMissing);
      for (int i = n - 1; i >= 0; --i)
        gRegs.variables[i] = popReference(13, true, kErrOperandMissingOrWrongKind);
      gRegs.variables[n] = nullptr;
      return pc + 1;
    }
    case kClFile2Copy:
      copyText(gRegs.fileName2, kFileNameMax, gRegs.fileName);
      return pc;
    case kClPending2:
      return inlineBlock(pc, &gRegs.pending2);
    case kOpToName:
    case kOpMacro: {
      ItemHandler h = code == kOpToName ? gToName : gMacro;
      if (!h) raiseError(kErrMalformedCodeOrMissing);
      return h(pc);
    }
    case kClClearPending:
      gRegs.pending = nullptr;
      return pc;
    case kClFieldList:
      if (gRegs.option1 != 0) {
        for (int i = 0; gRegs.variables[i] && gRegs.fieldCount < kListMax; ++i)
          gRegs.fields[gRegs.fieldCount++] = gRegs.variables[i];
        gRegs.fields[gRegs.fieldCount] = nullptr;
        gRegs.option1 = static_cast<int16_t>(gRegs.fieldCount);
      } else {
        gRegs.fieldCount = 0;
        gRegs.fields[0] = nullptr;
        gRegs.variables[0] = nullptr;
      }
      return pc;
    case kClCallFunction:
      if (!gNestedCall) raiseError(kErrMalformedCodeOrMissing);
      gNestedCall();
      return pc;
    case kClLookUpRoutine: {
      bool start = false;
      lookUpRoutine(pc, &start);
      return start ? nullptr : pc;
    }
    default:
      raiseError(kErrMalformedCodeOrMissing);
  }
}

void resetScopeRegisters() {
  gRegs.pending = nullptr;
  gRegs.pending2 = nullptr;
  gRegs.wordRegister = kScopeCurrent;
  gRegs.numberA = 0;
  gRegs.target = nullptr;
  gRegs.variables[0] = nullptr;
  gRegs.expressions[0] = {nullptr, 0};
}

}  // namespace quorix
