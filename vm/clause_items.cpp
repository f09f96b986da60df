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
#include "vm/call_stack.h"
#include "vm/expression_items.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

constexpr int kErrorMalformed = 44;
constexpr int kErrorNotFound = 2;
constexpr int kErrorNoBlock = 72;
constexpr int kErrorNoTable = 11;
constexpr int kErrorAlias = 53;
constexpr int kErrorUnsupported = 145;
constexpr int kErrorNoRoutine = 133;

void copyText(char* dest, size_t size, const char* src) {
  size_t n = std::min(std::strlen(src), size - 1);
  std::memcpy(dest, src, n);
  dest[n] = 0;
}

// An inline block item [10][n][..][-2]; returns the position after it.
const int16_t* inlineBlock(Runtime& rt, const int16_t* pos, const int16_t** out) {
  requireWords(rt, pos, 2);
  if (pos[0] != 10) raiseError(kErrorNoBlock);
  int n = pos[1];
  if (n < 1) raiseError(kErrorMalformed);
  requireWords(rt, pos, n + 2);
  if (pos[n + 1] != -2) raiseError(kErrorMalformed);
  *out = pos;
  return pos + 2 + n;
}

double popAsDouble(Runtime& rt) {
  popDouble(rt);
  return rt.operands.rightDouble;
}

const char* popText(Runtime& rt) {
  popString(rt);
  return rt.operands.rightString;
}

void buildFileName(Runtime& rt, char* dest, const char* ext, int directory) {
  std::string name = popText(rt);
  std::string path = buildPath(name, ext, directory, kFileNameMax - 1);
  copyText(dest, kFileNameMax, path.c_str());
}

VariableRecord* popReference(Runtime& rt, int place, bool create, int wrongType) {
  StackEntry e = popEntry(rt.stack);
  return resolveReference(rt, e, place, create, wrongType);
}

void lookUpRoutine(Runtime& rt, const int16_t* site, bool* startSubProgram) {
  const char* text = popText(rt);
  int kind = rt.regs.option3;
  if (int entry = cachedRoutineEntry(rt, site, text, kind)) {
    pushInteger(rt.stack, static_cast<int16_t>(entry));
    return;
  }
  std::string name = text;
  for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  int index = findProcedureIndex(rt, name.c_str(), kind);
  std::string base = name;
  if (index < 0) {
    size_t slash = base.find_last_of("\\/:");
    if (slash != std::string::npos) base = base.substr(slash + 1);
    size_t dot = base.find('.');
    if (dot != std::string::npos) base = base.substr(0, dot);
    index = findProcedureIndex(rt, base.c_str(), kind);
  }
  if (index >= 0) {
    // Only a name the record's own can stand for is worth keeping: one
    // that matched after its path or extension was cut off is looked up
    // in full each time.
    if (std::strcmp(rt.program->procedures[static_cast<size_t>(index)].name, name.c_str()) == 0)
      rememberRoutine(rt, site, index, kind);
    pushInteger(rt.stack,
                static_cast<int16_t>(rt.program->procedures[static_cast<size_t>(index)].entry));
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
      copyText(rt.regs.fileName, kFileNameMax, path.c_str());
      *startSubProgram = true;
      return;
    }
  }
  raiseErrorWithText(name, kErrorNoRoutine);
}

}  // namespace

const int16_t* runClauseItem(Runtime& rt, int code, const int16_t* pc) {
  switch (code) {
    case 500:
    case 501:
      noOpTrap(rt);
      return pc;
    case 502:
      requireWords(rt, pc, 1);
      rt.regs.option3 = pc[0];
      return pc + 1;
    case 503: case 504: case 505: case 522: case 523:
      return pc;
    case 506:
      rt.regs.option2 = static_cast<int16_t>(popInteger32(rt));
      return pc;
    case 507:
      rt.regs.target = popReference(rt, 11, false, kErrorMalformed);
      return pc;
    case 508:
      requireWords(rt, pc, 1);
      rt.regs.clauseArea = pc[0] == -1 ? rt.regs.defaultArea : pc[0];
      return pc + 1;
    case 509:
      requireWords(rt, pc, 1);
      rt.regs.targetArea = pc[0];
      return pc + 1;
    case 510:
      requireWords(rt, pc, 1);
      rt.regs.wordRegister = pc[0];
      return pc + 1;
    case 511:
      rt.regs.numberA = popInteger32(rt);
      return pc;
    case 512:
      requireWords(rt, pc, 1);
      rt.regs.variableArea = pc[0] == -1 ? kMemoryVarArea : pc[0];
      return pc + 1;
    case 513: {
      StackEntry& e = peekEntry(rt.stack);
      VariableRecord* v = resolveReference(rt, e, 14, false, kErrorMalformed);
      popEntry(rt.stack);
      pushEntry(rt.stack, kTypePointer).var = v;
      return pc;
    }
    case 514:
      popInteger(rt);
      rt.regs.option1 = rt.operands.rightInt;
      return pc;
    case 515: {
      const int16_t* block;
      const int16_t* next = inlineBlock(rt, pc, &block);
      int error = rt.workAreas.storeIndexExpression(rt, rt.regs.clauseArea, block);
      if (error) raiseError(error == kErrorNoTable ? kErrorNoTable : error);
      return next;
    }
    case 516:
      raiseError(kErrorUnsupported);
    case 517:
      copyText(rt.regs.text1, kTextRegisterMax, valueToText(rt));
      return pc;
    case 519:
      copyText(rt.regs.text2, kTextRegisterMax, valueToText(rt));
      return pc;
    case 518:
      rt.regs.numberB = popInteger32(rt);
      return pc;
    case 520:
      valueToText(rt);
      return pc;
    case 521:
      rt.regs.target = nullptr;
      return pc;
    case 524:
      rt.regs.rightDouble = popAsDouble(rt);
      return pc;
    case 525:
      rt.regs.leftDouble = popAsDouble(rt);
      return pc;
    case 526:
      rt.regs.spareString = popText(rt);
      return pc;
    case 527:
      copyText(rt.regs.moduleName, sizeof rt.regs.moduleName, popText(rt));
      return pc;
    case 528:
      requireWords(rt, pc, 1);
      rt.regs.currentLine = pc[0];
      return pc + 1;
    case 550: buildFileName(rt, rt.regs.fileName, ".DBF", 0); return pc;
    case 551: buildFileName(rt, rt.regs.fileName2, ".NDX", 1); return pc;
    case 552: buildFileName(rt, rt.regs.fileName, ".TXT", 2); return pc;
    case 553: buildFileName(rt, rt.regs.fileName, ".MEM", 3); return pc;
    case 554: copyText(rt.regs.fileName, kFileNameMax, popText(rt)); return pc;
    case 555: buildFileName(rt, rt.regs.fileName, ".DAT", 5); return pc;
    case 557: buildFileName(rt, rt.regs.fileName, "", 7); return pc;
    case 558: buildFileName(rt, rt.regs.fileName, ".FRM", 3); return pc;
    case 529:
      return argumentCountItem(rt, pc);
    case 556: case 559: case 560: case 561: case 562: case 563: case 572:
      return pc;
    case 564: {
      std::string alias = popText(rt);
      while (!alias.empty() && alias.back() == ' ') alias.pop_back();
      for (auto& c : alias) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      int area = rt.workAreas.findAreaByAlias(rt, alias.c_str());
      if (area < 0) raiseErrorWithText(alias, kErrorAlias);
      rt.regs.targetArea = static_cast<int16_t>(area);
      return pc;
    }
    case 565: {
      requireWords(rt, pc, 1);
      int n = pc[0];
      if (n < 0 || n > kListMax) raiseError(kErrorMalformed);
      for (int i = 0; i < n; ++i) {
        StackEntry block = popEntry(rt.stack);
        if (block.type != kTypeExpression) raiseError(kErrorNoBlock);
        rt.regs.expressions[i] = {block.block, static_cast<uint16_t>(block.block[1])};
        rt.regs.variables[i] = popReference(rt, 12, false, kErrorNoBlock);
      }
      rt.regs.expressions[n] = {nullptr, 0};
      rt.regs.variables[n] = nullptr;
      return pc + 1;
    }
    case 566: {
      requireWords(rt, pc, 1);
      int n = pc[0];
      if (n < 0 || n > kListMax) raiseError(kErrorMalformed);
      for (int i = n - 1; i >= 0; --i) {
        StackEntry block = popEntry(rt.stack);
        if (block.type != kTypeExpression) raiseError(kErrorNoBlock);
        rt.regs.expressions[i] = {block.block, static_cast<uint16_t>(block.block[1])};
      }
      rt.regs.expressions[n] = {nullptr, 0};
      return pc + 1;
    }
    case 567:
      return inlineBlock(rt, pc, &rt.regs.pending);
    case 568: {
      requireWords(rt, pc, 1);
      int n = pc[0];
      if (n < 0 || n > kListMax) raiseError(kErrorMalformed);
      for (int i = n - 1; i >= 0; --i)
        rt.regs.variables[i] = popReference(rt, 13, true, kErrorNoBlock);
      rt.regs.variables[n] = nullptr;
      return pc + 1;
    }
    case 569:
      copyText(rt.regs.fileName2, kFileNameMax, rt.regs.fileName);
      return pc;
    case 570:
      return inlineBlock(rt, pc, &rt.regs.pending2);
    case 571:
    case 574:
      return code == 571 ? toNameItem(rt, pc) : macroItem(rt, pc);
    case 573:
      rt.regs.pending = nullptr;
      return pc;
    case 575:
      if (rt.regs.option1 != 0) {
        for (int i = 0; rt.regs.variables[i] && rt.regs.fieldCount < kListMax; ++i)
          rt.regs.fields[rt.regs.fieldCount++] = rt.regs.variables[i];
        rt.regs.fields[rt.regs.fieldCount] = nullptr;
        rt.regs.option1 = static_cast<int16_t>(rt.regs.fieldCount);
      } else {
        rt.regs.fieldCount = 0;
        rt.regs.fields[0] = nullptr;
        rt.regs.variables[0] = nullptr;
      }
      return pc;
    case 576:
      callFunctionNested(rt);
      return pc;
    case 577: {
      bool start = false;
      lookUpRoutine(rt, pc, &start);
      return start ? nullptr : pc;
    }
    default:
      raiseError(kErrorMalformed);
  }
}

void resetScopeRegisters(StatementRegisters& regs) {
  regs.pending = nullptr;
  regs.pending2 = nullptr;
  regs.wordRegister = 90;
  regs.numberA = 0;
  regs.target = nullptr;
  regs.variables[0] = nullptr;
  regs.expressions[0] = {nullptr, 0};
}

}  // namespace quorix
