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

namespace quorix {
namespace {

constexpr int kErrorMalformed = 44;
constexpr int kErrorNotFound = 2;
constexpr int kErrorNoBlock = 72;
constexpr int kErrorNoTable = 11;
constexpr int kErrorAlias = 53;
constexpr int kErrorUnsupported = 145;
constexpr int kErrorNoRoutine = 133;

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
  if (pos[0] != 10) raiseError(kErrorNoBlock);
  int n = pos[1];
  if (n < 1) raiseError(kErrorMalformed);
  requireWords(pos, n + 2);
  if (pos[n + 1] != -2) raiseError(kErrorMalformed);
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
  raiseErrorWithText(name, kErrorNoRoutine);
}

}  // namespace

void setExpressionClauseItem(int code, ItemHandler handler) {
  if (code == 571) gToName = handler;
  if (code == 574) gMacro = handler;
}

void setNestedFunctionCall(NestedCall call) { gNestedCall = call; }
void setArgumentCountItem(ItemHandler handler) { gArgumentCount = handler; }

const int16_t* runClauseItem(int code, const int16_t* pc) {
  switch (code) {
    case 500:
    case 501:
      noOpTrap();
      return pc;
    case 502:
      requireWords(pc, 1);
      gRegs.option3 = pc[0];
      return pc + 1;
    case 503: case 504: case 505: case 522: case 523:
      return pc;
    case 506:
      gRegs.option2 = static_cast<int16_t>(popInteger32());
      return pc;
    case 507:
      gRegs.target = popReference(11, false, kErrorMalformed);
      return pc;
    case 508:
      requireWords(pc, 1);
      gRegs.clauseArea = pc[0] == -1 ? gRegs.defaultArea : pc[0];
      return pc + 1;
    case 509:
      requireWords(pc, 1);
      gRegs.targetArea = pc[0];
      return pc + 1;
    case 510:
      requireWords(pc, 1);
      gRegs.wordRegister = pc[0];
      return pc + 1;
    case 511:
      gRegs.numberA = popInteger32();
      return pc;
    case 512:
      requireWords(pc, 1);
      gRegs.variableArea = pc[0] == -1 ? kMemoryVarArea : pc[0];
      return pc + 1;
    case 513: {
      StackEntry& e = peekEntry();
      VariableRecord* v = resolveReference(e, 14, false, kErrorMalformed);
      popEntry();
      pushEntry(kTypePointer).var = v;
      return pc;
    }
    case 514:
      popInteger();
      gRegs.option1 = gOperands.rightInt;
      return pc;
    case 515: {
      const int16_t* block;
      const int16_t* next = inlineBlock(pc, &block);
      int error = storeIndexExpression(gRegs.clauseArea, block);
      if (error) raiseError(error == kErrorNoTable ? kErrorNoTable : error);
      return next;
    }
    case 516:
      raiseError(kErrorUnsupported);
    case 517:
      copyText(gRegs.text1, kTextRegisterMax, valueToText());
      return pc;
    case 519:
      copyText(gRegs.text2, kTextRegisterMax, valueToText());
      return pc;
    case 518:
      gRegs.numberB = popInteger32();
      return pc;
    case 520:
      valueToText();
      return pc;
    case 521:
      gRegs.target = nullptr;
      return pc;
    case 524:
      gRegs.rightDouble = popAsDouble();
      return pc;
    case 525:
      gRegs.leftDouble = popAsDouble();
      return pc;
    case 526:
      gRegs.spareString = popText();
      return pc;
    case 527:
      copyText(gRegs.moduleName, sizeof gRegs.moduleName, popText());
      return pc;
    case 528:
      requireWords(pc, 1);
      gRegs.currentLine = pc[0];
      return pc + 1;
    case 550: buildFileName(gRegs.fileName, ".DBF", 0); return pc;
    case 551: buildFileName(gRegs.fileName2, ".NDX", 1); return pc;
    case 552: buildFileName(gRegs.fileName, ".TXT", 2); return pc;
    case 553: buildFileName(gRegs.fileName, ".MEM", 3); return pc;
    case 554: copyText(gRegs.fileName, kFileNameMax, popText()); return pc;
    case 555: buildFileName(gRegs.fileName, ".DAT", 5); return pc;
    case 557: buildFileName(gRegs.fileName, "", 7); return pc;
    case 558: buildFileName(gRegs.fileName, ".FRM", 3); return pc;
    case 529:
      if (gArgumentCount) return gArgumentCount(pc);
      requireWords(pc, 1);
      return pc + 1;
    case 556: case 559: case 560: case 561: case 562: case 563: case 572:
      return pc;
    case 564: {
      std::string alias = popText();
      while (!alias.empty() && alias.back() == ' ') alias.pop_back();
      for (auto& c : alias) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      int area = findWorkAreaByAlias(alias.c_str());
      if (area < 0) raiseErrorWithText(alias, kErrorAlias);
      gRegs.targetArea = static_cast<int16_t>(area);
      return pc;
    }
    case 565: {
      requireWords(pc, 1);
      int n = pc[0];
      if (n < 0 || n > kListMax) raiseError(kErrorMalformed);
      for (int i = 0; i < n; ++i) {
        StackEntry block = popEntry();
        if (block.type != kTypeExpression) raiseError(kErrorNoBlock);
        gRegs.expressions[i] = {block.block, static_cast<uint16_t>(block.block[1])};
        gRegs.variables[i] = popReference(12, false, kErrorNoBlock);
      }
      gRegs.expressions[n] = {nullptr, 0};
      gRegs.variables[n] = nullptr;
      return pc + 1;
    }
    case 566: {
      requireWords(pc, 1);
      int n = pc[0];
      if (n < 0 || n > kListMax) raiseError(kErrorMalformed);
      for (int i = n - 1; i >= 0; --i) {
        StackEntry block = popEntry();
        if (block.type != kTypeExpression) raiseError(kErrorNoBlock);
        gRegs.expressions[i] = {block.block, static_cast<uint16_t>(block.block[1])};
      }
      gRegs.expressions[n] = {nullptr, 0};
      return pc + 1;
    }
    case 567:
      return inlineBlock(pc, &gRegs.pending);
    case 568: {
      requireWords(pc, 1);
      int n = pc[0];
      if (n < 0 || n > kListMax) raiseError(kErrorMalformed);
      for (int i = n - 1; i >= 0; --i)
        gRegs.variables[i] = popReference(13, true, kErrorNoBlock);
      gRegs.variables[n] = nullptr;
      return pc + 1;
    }
    case 569:
      copyText(gRegs.fileName2, kFileNameMax, gRegs.fileName);
      return pc;
    case 570:
      return inlineBlock(pc, &gRegs.pending2);
    case 571:
    case 574: {
      ItemHandler h = code == 571 ? gToName : gMacro;
      if (!h) raiseError(kErrorMalformed);
      return h(pc);
    }
    case 573:
      gRegs.pending = nullptr;
      return pc;
    case 575:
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
    case 576:
      if (!gNestedCall) raiseError(kErrorMalformed);
      gNestedCall();
      return pc;
    case 577: {
      bool start = false;
      lookUpRoutine(pc, &start);
      return start ? nullptr : pc;
    }
    default:
      raiseError(kErrorMalformed);
  }
}

void resetScopeRegisters() {
  gRegs.pending = nullptr;
  gRegs.pending2 = nullptr;
  gRegs.wordRegister = 90;
  gRegs.numberA = 0;
  gRegs.target = nullptr;
  gRegs.variables[0] = nullptr;
  gRegs.expressions[0] = {nullptr, 0};
}

}  // namespace quorix
