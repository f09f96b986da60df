/*
 * Carries out single clause items on behalf of the dispatcher. Operands that earlier items
 * computed come off the evaluation stack, operand words are read from the code at the given
 * position, and the results land in registers that later items and the statement handler read.
 * Control moves by the returned position, which the item loop takes as the next item. Registers
 * outlive the item that set them, so item order matters: the routine lookup reads the kind set
 * before it, and the field list takes what the variable list left. Bad operands leave by a raised
 * error, possibly with a list half filled.
 */
#include "vm/clause_items.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/paths.h"
#include "core/statement_options.h"
#include "vm/call_sequence.h"
#include "vm/call_stack.h"
#include "vm/display_text.h"
#include "vm/evaluation_stack.h"
#include "vm/expression_items.h"
#include "vm/loader.h"
#include "vm/operands.h"
#include "vm/procedures.h"
#include "vm/program_image.h"
#include "vm/routine_cache.h"
#include "vm/runtime.h"
#include "vm/statement_hooks.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"
#include "vm/work_area_seam.h"

namespace quorix {
namespace {

// Cuts the text to size - 1 bytes and terminates it: with size 5, "ABCDEFG" becomes "ABCD". The
// size must be at least 1, because size - 1 would wrap around at 0.
void copyText(char* dest, size_t size, const char* src) {
  size_t n = std::min(std::strlen(src), size - 1);
  std::memcpy(dest, src, n);
  dest[n] = 0;
}

// An inline block item [10][n][..][-2]; returns the position after it.
const int16_t* inlineBlock(Runtime& rt, const int16_t* pos, const int16_t** out) {
  // The first check covers only the kind and the count; the count has to be read before the whole
  // block can be checked. The count includes the closing -2, hence the minimum of 1. For
  // [10][3][a][b][-2], n is 3, the -2 is at pos[4] and the next item at pos + 5.
  requireWords(rt, pos, 2);
  if (pos[0] != kOpBlock) raiseError(kErrOperandMissingOrWrongKind);
  int n = pos[1];
  if (n < 1) raiseError(kErrMalformedCodeOrMissing);
  requireWords(rt, pos, n + 2);
  if (pos[n + 1] != -2) raiseError(kErrMalformedCodeOrMissing);
  *out = pos;
  return pos + 2 + n;
}

double popAsDouble(Runtime& rt) {
  popDouble(rt);
  return rt.operands.rightDouble;
}

// Hands out the pointer in the operand register, not a copy. The file name and module items copy
// the text at once, while kClSpareString keeps the pointer itself.
const char* popText(Runtime& rt) {
  popString(rt);
  return rt.operands.rightString;
}

// The path limit is one below kFileNameMax, which leaves room for the terminator that copyText
// writes.
void buildFileName(Runtime& rt, char* dest, const char* ext, int directory) {
  std::string name = popText(rt);
  std::string path = buildPath(name, ext, directory, kFileNameMax - 1);
  copyText(dest, kFileNameMax, path.c_str());
}

VariableRecord* popReference(Runtime& rt, int place, bool create, int wrongType) {
  StackEntry e = popEntry(rt.stack);
  return resolveReference(rt, e, place, create, wrongType);
}

// Tries the cache for this call site, then the program's procedures by full name and by bare name,
// then program files. A procedure's entry is pushed for the call that follows; a program file
// pushes nothing and sets the flag instead.
void lookUpRoutine(Runtime& rt, const int16_t* site, bool* startSubProgram) {
  const char* text = popText(rt);
  int kind = rt.regs.option3;
  // A result of 0 counts as a miss and leads to the full search.
  if (int entry = cachedRoutineEntry(rt, site, text, kind)) {
    pushInteger(rt.stack, static_cast<int16_t>(entry));
    return;
  }
  std::string name = text;
  for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  while (!name.empty() && name.back() == ' ') name.pop_back();
  int index = findProcedureIndex(rt, name.c_str(), kind);
  std::string base = name;
  // The directory is cut off before the extension, so that dots in the directory part do no harm:
  // "..\LIB.PRG" becomes "LIB.PRG" and then "LIB". Cutting at the first dot straight away would
  // leave an empty name.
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
  // The name as written goes first. For "SUB\SALES.PRG" that path is tried unchanged, then
  // SALES.FST in the program directory.
  for (const std::string& candidate : {name, base}) {
    std::string path = candidate;
    if (path.find('.') == std::string::npos) path += ".FST";
    if (path.find_first_of("\\/:") == std::string::npos) path = dir + path;
    // A path that is too long is passed over, since copyText would shorten it to the name of a
    // different file.
    if (path.size() >= kFileNameMax) continue;
    // A program compiled in memory from its source counts as present.
    if (fileExists(resolveCaseInsensitive(path)) || programProvided(path)) {
      // startSubProgramFromRegister takes over from this register once the dispatcher sees the
      // null position.
      copyText(rt.regs.fileName, kFileNameMax, path.c_str());
      *startSubProgram = true;
      return;
    }
  }
  raiseErrorWithText(name, kErrNotRoutineOrProgram);
}

}  // namespace

// The labels come from the instruction set table, so a clause item added there is reported as
// runnable here at once. Unless it is a spare one, runClauseItem needs a case written by hand, or
// the item ends in its default error.
bool clauseItemRuns(int code) {
  switch (code) {
    case kOpToName:
    case kOpMacro:
// clang-format off
#define QUORIX_CLAUSE(code, name, listing, operands) case kCl##name:
#define QUORIX_SPARE_CLAUSE(code, name) case kCl##name:
#include "core/instruction_set.def"
      // clang-format on
      return true;
    default: return false;
  }
}

const int16_t* runClauseItem(Runtime& rt, int code, const int16_t* pc) {
  switch (code) {
    case kClTrap:
    case kClTrap2: noOpTrap(rt); return pc;
    // lookUpRoutine reads this register as the routine kind, so the item has to come before the
    // lookup.
    case kClOption3:
      requireWords(rt, pc, 1);
      rt.regs.option3 = pc[0];
      return pc + 1;
    case kClPopOption2: rt.regs.option2 = static_cast<int16_t>(popInteger32(rt)); return pc;
    case kClTarget:
      rt.regs.target = popReference(rt, 11, false, kErrMalformedCodeOrMissing);
      return pc;
    case kClArea:
      requireWords(rt, pc, 1);
      // The word -1 stands for the default area: with default area 2, it selects 2. startStatement
      // puts the default back, so a choice does not carry over to the next statement.
      rt.regs.clauseArea = pc[0] == -1 ? rt.regs.defaultArea : pc[0];
      return pc + 1;
    case kClTargetArea:
      requireWords(rt, pc, 1);
      rt.regs.targetArea = pc[0];
      return pc + 1;
    case kClScopeWord:
      requireWords(rt, pc, 1);
      rt.regs.wordRegister = pc[0];
      return pc + 1;
    case kClNumberA: rt.regs.numberA = popInteger32(rt); return pc;
    case kClVarArea:
      requireWords(rt, pc, 1);
      rt.regs.variableArea = pc[0] == -1 ? kMemoryVarArea : pc[0];
      return pc + 1;
    case kClReference: {
      if (hot::referenceToBound(rt, rt.stack.top, rt.program.get())) return pc;
      StackEntry& e = peekEntry(rt.stack);
      // The entry is resolved while still on the stack and then replaced by a pointer to the
      // variable, so the stack depth stays the same.
      VariableRecord* v = resolveWholeVariable(rt, e, 14, kErrMalformedCodeOrMissing);
      popEntry(rt.stack);
      pushEntry(rt.stack, kTypePointer).var = v;
      return pc;
    }
    case kClPopOption1:
      popInteger(rt);
      rt.regs.option1 = rt.operands.rightInt;
      return pc;
    case kClIndexBlock: {
      const int16_t* block;
      const int16_t* next = inlineBlock(rt, pc, &block);
      // The block is passed from its kind word on, and failure comes back as a nonzero error
      // number that has to be raised here.
      int error = rt.workAreas.storeIndexExpression(rt, rt.regs.clauseArea, block);
      if (error)
        raiseError(error == kErrTableIndexOrMemoNotOpen ? kErrTableIndexOrMemoNotOpen : error);
      return next;
    }
    case kClUnsupported: raiseError(kErrUnsupportedClauseOrStatement);
    case kClText1: copyText(rt.regs.text1, kTextRegisterMax, valueToText(rt)); return pc;
    case kClText2: copyText(rt.regs.text2, kTextRegisterMax, valueToText(rt)); return pc;
    case kClNumberB: rt.regs.numberB = popInteger32(rt); return pc;
    case kClTextDrop: valueToText(rt); return pc;
    case kClClearTarget: rt.regs.target = nullptr; return pc;
    case kClRightDouble: rt.regs.rightDouble = popAsDouble(rt); return pc;
    case kClLeftDouble: rt.regs.leftDouble = popAsDouble(rt); return pc;
    case kClSpareString: rt.regs.spareString = popText(rt); return pc;
    case kClModule: copyText(rt.regs.moduleName, sizeof rt.regs.moduleName, popText(rt)); return pc;
    case kClLine:
      requireWords(rt, pc, 1);
      rt.regs.currentLine = pc[0];
      return pc + 1;
    case kClFileDbf: buildFileName(rt, rt.regs.fileName, ".DBF", 0); return pc;
    // This name goes to the second register, so a file name already placed in the first one
    // survives.
    case kClFileNdx: buildFileName(rt, rt.regs.fileName2, ".NDX", 1); return pc;
    case kClFileTxt: buildFileName(rt, rt.regs.fileName, ".TXT", 2); return pc;
    case kClFileMem: buildFileName(rt, rt.regs.fileName, ".MEM", 3); return pc;
    case kClFileRaw: copyText(rt.regs.fileName, kFileNameMax, popText(rt)); return pc;
    case kClFileDat: buildFileName(rt, rt.regs.fileName, ".DAT", 5); return pc;
    case kClFileAny: buildFileName(rt, rt.regs.fileName, "", 7); return pc;
    case kClFileFrm: buildFileName(rt, rt.regs.fileName, ".FRM", 3); return pc;
    case kClArgCount:
      return argumentCountItem(rt, pc);
      // The codes without effect.
// clang-format off
#define QUORIX_SPARE_CLAUSE(code, name) case kCl##name:
#include "core/instruction_set.def"
      // clang-format on
      return pc;
    case kClAliasArea: {
      std::string alias = popText(rt);
      while (!alias.empty() && alias.back() == ' ') alias.pop_back();
      for (auto& c : alias) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // The target area is set as by kClTargetArea, but from an alias looked up at run time; a
      // negative result means that no area has it.
      int area = rt.workAreas.findAreaByAlias(rt, alias.c_str());
      if (area < 0) raiseErrorWithText(alias, kErrAliasOrAreaNotFound);
      rt.regs.targetArea = static_cast<int16_t>(area);
      return pc;
    }
    case kClVarExprList: {
      requireWords(rt, pc, 1);
      int n = pc[0];
      // A count equal to kListMax is accepted and the end marker goes to index n, so the register
      // arrays need one slot more than kListMax.
      if (n < 0 || n > kListMax) raiseError(kErrMalformedCodeOrMissing);
      // Pairs are stored in the order they are popped, so index 0 holds the pair pushed last.
      // Within a pair the expression lies above its variable and has to be popped first.
      for (int i = 0; i < n; ++i) {
        StackEntry block = popEntry(rt.stack);
        if (block.type != kTypeExpression) raiseError(kErrOperandMissingOrWrongKind);
        // The length is the block's count word read as unsigned: 40000, held as the 16-bit word
        // -25536, comes out as 40000 again.
        rt.regs.expressions[i] = {block.block, static_cast<uint16_t>(block.block[1])};
        rt.regs.variables[i] = popReference(rt, 12, false, kErrOperandMissingOrWrongKind);
      }
      rt.regs.expressions[n] = {nullptr, 0};
      rt.regs.variables[n] = nullptr;
      return pc + 1;
    }
    case kClExprList: {
      requireWords(rt, pc, 1);
      int n = pc[0];
      if (n < 0 || n > kListMax) raiseError(kErrMalformedCodeOrMissing);
      // Filling from the back keeps the pushed order: after A, B and C, index 2 takes C first and
      // index 0 takes A last.
      for (int i = n - 1; i >= 0; --i) {
        StackEntry block = popEntry(rt.stack);
        if (block.type != kTypeExpression) raiseError(kErrOperandMissingOrWrongKind);
        rt.regs.expressions[i] = {block.block, static_cast<uint16_t>(block.block[1])};
      }
      rt.regs.expressions[n] = {nullptr, 0};
      return pc + 1;
    }
    // The register points into the program code itself, and it is set only after the block has
    // passed its checks. startStatement clears it, but not pending2.
    case kClPending: return inlineBlock(rt, pc, &rt.regs.pending);
    case kClVarList: {
      requireWords(rt, pc, 1);
      int n = pc[0];
      if (n < 0 || n > kListMax) raiseError(kErrMalformedCodeOrMissing);
      // Unlike the other reference items here, this one asks for the variable to be created when
      // it is resolved.
      for (int i = n - 1; i >= 0; --i)
        rt.regs.variables[i] = popReference(rt, 13, true, kErrOperandMissingOrWrongKind);
      rt.regs.variables[n] = nullptr;
      return pc + 1;
    }
    case kClFile2Copy: copyText(rt.regs.fileName2, kFileNameMax, rt.regs.fileName); return pc;
    case kClPending2: return inlineBlock(rt, pc, &rt.regs.pending2);
    case kOpToName:
    case kOpMacro: return code == kOpToName ? toNameItem(rt, pc) : macroItem(rt, pc);
    case kClClearPending: rt.regs.pending = nullptr; return pc;
    case kClFieldList:
      // A nonzero option1 appends the current variable list to the fields collected so far, and
      // zero empties both lists. With 2 fields present and 3 variables listed, indexes 2 to 4 are
      // filled and option1 becomes 5. The statement start zeroes option1 but not fieldCount, so
      // the fields last until they are cleared.
      if (rt.regs.option1 != 0) {
        // The loop depends on the null that ends the variable list, and stops at kListMax so that
        // the end marker still fits.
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
    case kClCallFunction: callFunctionNested(rt); return pc;
    case kClLookUpRoutine: {
      bool start = false;
      // The position after the item identifies the call site in the cache. The dispatcher's own
      // lookup passes the same position, and the two must agree to find each other's entries.
      lookUpRoutine(rt, pc, &start);
      return start ? nullptr : pc;
    }
    default: raiseError(kErrMalformedCodeOrMissing);
  }
}

// Clearing the first slot is enough to empty a list, since readers stop at the null. The field
// list, file names and area registers keep their values.
void resetScopeRegisters(StatementRegisters& regs) {
  regs.pending = nullptr;
  regs.pending2 = nullptr;
  regs.wordRegister = kScopeCurrent;
  regs.numberA = 0;
  regs.target = nullptr;
  regs.variables[0] = nullptr;
  regs.expressions[0] = {nullptr, 0};
}

}  // namespace quorix
