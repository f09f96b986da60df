// STORE, PUBLIC, PRIVATE, RELEASE, DECLARE, INC and DEC.
#include "statements/variable_statements.h"

#include <cstring>

#include "core/expression_settings.h"
#include "vm/operands.h"
#include "vm/width_counters.h"
#include "core/errors.h"
#include "vm/variable_error.h"
#include "core/termination.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/program_image.h"
#include "vm/statement_registers.h"
#include "core/value_type.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"
#include "statements/variables_memory_statements.h"
#include "vm/variables_table.h"
#include "core/error_numbers.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"

namespace quorix {
namespace {

constexpr int kPlaceTarget = 11;
constexpr int kPlaceStore = 15;
// Release selections as the compiler sets option word 1.
constexpr const char* kProductVariable = "ZARVON";

bool isReference(const StackEntry& e) {
  return e.type == kTypeSlotRef || e.type == kTypeVarName || e.type == kTypePointer;
}

int popCount() {
  int32_t n = popInteger32();
  if (n < 0 || n > kListMax) raiseError(kErrOperandMissingOrWrongKind);
  return static_cast<int>(n);
}

StackEntry popSlot() {
  StackEntry e = popEntry();
  if (e.type != kTypeSlotRef) raiseError(kErrStoreMismatchOrNoReference);
  return e;
}

// A slot already bound to a variable that is neither a Pointer nor an
// Array is its own target: the assignments of a loop need no look-up.
VariableRecord* boundTarget(const StackEntry& target) {
  const ProgramImage* program = gProgram.get();
  if (target.type != kTypeSlotRef || !program || target.integer < 0 ||
      target.integer >= program->symbolCount)
    return nullptr;
  VariableRecord* v = program->symbols[static_cast<size_t>(target.integer)].binding;
  if (!v || v->type == kTypePointer || v->type == kTypeArray) return nullptr;
  return v;
}

// Opcode 70: STORE value TO targets (and = ).
int opStore() {
  StackEntry value = popEntry();
  switch (value.type) {
    case kTypeInteger: case kTypeLogical: case kTypeDate: case kTypeNumeric:
    case kTypeCharacter: case kTypeMemo: case kTypeExpression: case kTypePicture:
      break;
    default:
      raiseErrorWithVariable(nullptr, nullptr, kPlaceStore, kErrTypeNotAcceptedOrNoTarget);
  }
  // A pushed Numeric variable decides the decimals, 0 included.
  const int decimals = gWidths.width ? gWidths.decimals : gSetDecimals;
  const int targets = gRegs.option1 > 1 ? gRegs.option1 : 1;
  // Each target is stored as soon as it is found, so no record pointer is
  // held across the creation of the next one.
  for (int i = 0; i < targets; ++i) {
    StackEntry target = popEntry();
    if (!isReference(target)) raiseError(kErrOperandMissingOrWrongKind);
    VariableRecord* v = boundTarget(target);
    if (!v) v = resolveReference(target, kPlaceTarget, true, kErrOperandMissingOrWrongKind);
    assignValue(v, value, decimals);
  }
  return 0;
}

void assignLogicalStart(VariableRecord* v) {
  storeLogical(v, std::strcmp(v->name, kProductVariable) == 0);
}

// Opcode 121.
int opPublic() {
  for (int n = popCount(); n > 0; --n) {
    StackEntry slot = popSlot();
    if (!gProgram || slot.integer < 0 || slot.integer >= gProgram->symbolCount)
      raiseError(kErrNotCreatedOrIndexFailure);
    SymbolRecord& sym = gProgram->symbols[static_cast<size_t>(slot.integer)];
    VariableRecord* v = findMemoryVariable(sym.name);
    if (!v) v = createVariableForSlot(slot.integer);
    dropSlotBinding(v);
    v->bindingSlot = slot.integer;
    sym.binding = v;
    assignLogicalStart(v);
    v->flags |= kFlagPublic;
  }
  return 0;
}

// Opcode 122.
int opPrivate() {
  for (int n = popCount(); n > 0; --n) {
    StackEntry slot = popSlot();
    VariableRecord* v = createVariableForSlot(slot.integer);
    if (!v) raiseError(kErrNotCreatedOrIndexFailure);
    assignLogicalStart(v);
    v->flags &= static_cast<uint8_t>(~kFlagPublic);
  }
  return 0;
}

// Opcode 118: RELEASE of listed variables; names that exist nowhere are
// passed over.
int opReleaseList() {
  bool released = false;
  for (int n = popCount(); n > 0; --n) {
    StackEntry e = popEntry();
    VariableRecord* v = nullptr;
    if (e.type == kTypeSlotRef) v = bindSlot(e.integer);
    else if (e.type == kTypeVarName) v = findVariableByName(e.text);
    else raiseError(kErrStoreMismatchOrNoReference);
    if (!v || v->area != kMemoryVarArea) continue;
    if (tableIndex(v) < 0) raiseErrorWithVariable(nullptr, v, kPlaceTarget, kErrTypeMismatchOrArrayElement);
    dropSlotBinding(v);
    releaseRecord(v);
    released = true;
  }
  if (released) trimReleasedTop();
  return 0;
}

// Opcode 73: RELEASE ALL [LIKE | EXCEPT skeleton] above the program's
// load-time mark, PUBLIC ones included.
int opReleaseAll() {
  ReleaseSelection selection = ReleaseSelection::kAll;
  char skeleton[kTextRegisterMax] = {};
  if (gRegs.option1 == kSelectLike || gRegs.option1 == kSelectExcept) {
    selection = gRegs.option1 == kSelectLike ? ReleaseSelection::kLike : ReleaseSelection::kExcept;
    popSkeleton(skeleton);
  }
  releaseFromMark(gProgram ? gProgram->variableMark : 0, selection, skeleton, true);
  return 0;
}

// Opcode 170: DECLARE name[rows] or name[rows, columns].
int opDeclare() {
  StackEntry ref = popEntry();
  int32_t columns = 0;
  if (gRegs.option1) columns = popInteger32();
  int32_t rows = popInteger32();
  VariableRecord* v = resolveReferenceNoElement(ref, kPlaceTarget, true, kErrStoreMismatchOrNoReference);
  for (int hops = 0; v->type == kTypePointer && v->data && hops < 64; ++hops)
    v = static_cast<VariableRecord*>(v->data);
  if (v->area != kMemoryVarArea || tableIndex(v) < 0)
    raiseErrorWithVariable(nullptr, v, kPlaceTarget, kErrNotCreatedOrIndexFailure);
  declareArray(v, rows, gRegs.option1 ? columns : 0);
  return 0;
}

// Opcodes 94 and 95.
void step(int delta) {
  for (int n = gRegs.option1; n > 0; --n) {
    StackEntry e = popEntry();
    if (!isReference(e)) raiseError(kErrStoreMismatchOrNoReference);
    VariableRecord* v = resolveReference(e, kPlaceTarget, false, kErrStoreMismatchOrNoReference);
    if (!v) raiseError(kErrVariableNotFound);
    refreshFieldValue(v);
    StackEntry next{};
    next.type = v->type;
    switch (v->type) {
      case kTypeInteger:
        next.integer = static_cast<int16_t>(v->value.integer + delta);
        break;
      case kTypeDate:
        next.date = static_cast<int32_t>(static_cast<uint32_t>(v->value.date) +
                                         static_cast<uint32_t>(delta));
        break;
      case kTypeNumeric:
        next.numeric = v->value.numeric + delta;
        break;
      default:
        raiseErrorWithVariable(nullptr, v, kPlaceTarget, kErrStoreMismatchOrNoReference);
    }
    assignValue(v, next, v->decimals);
  }
}

int opDec() {
  step(-1);
  return 0;
}
int opInc() {
  step(1);
  return 0;
}

}  // namespace

void registerVariableStatements() {
  setStatementHandler(kStmtStore, opStore);
  setStatementHandler(kStmtReleaseAll, opReleaseAll);
  setStatementHandler(kStmtDec, opDec);
  setStatementHandler(kStmtInc, opInc);
  setStatementHandler(kStmtReleaseList, opReleaseList);
  setStatementHandler(kStmtPublic, opPublic);
  setStatementHandler(kStmtPrivate, opPrivate);
  setStatementHandler(kStmtDeclare, opDeclare);
  setStatementHandler(kStmtRestore, restoreStatement);
  setStatementHandler(kStmtSave, saveStatement);
  setStatementHandler(kStmtListMemory, listMemoryStatement);
  // The table and its arrays live until the run ends.
  addTerminationStep(releaseAllVariables);
}

void registerVariableAndOutputStatements() {
  static bool done = false;
  if (done) return;
  done = true;
  registerVariableStatements();
  registerOutputStatements();
}

}  // namespace quorix
