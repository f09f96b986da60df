// STORE, PUBLIC, PRIVATE, RELEASE, DECLARE, INC and DEC.
#include "statements/variable_statements.h"

#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/statement_options.h"
#include "core/value_settings.h"
#include "core/value_type.h"
#include "statements/variables_memory_statements.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/operands.h"
#include "vm/program_image.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variable_error.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"
#include "vm/variables_table.h"
#include "vm/width_counters.h"

namespace quorix {
namespace {

constexpr int kPlaceTarget = 11;
constexpr int kPlaceStore = 15;
// Release selections as the compiler sets option word 1.
constexpr const char* kProductVariable = "ZARVON";

// The three stack forms that can name a variable: a symbol slot, a name, or a pointer.
bool isReference(const StackEntry& e) {
  return e.type == kTypeSlotRef || e.type == kTypeVarName || e.type == kTypePointer;
}

int popCount(Runtime& rt) {
  int32_t n = popInteger32(rt);
  // Zero is accepted and leaves the caller's loop with nothing to do.
  if (n < 0 || n > kListMax) raiseError(kErrOperandMissingOrWrongKind);
  return static_cast<int>(n);
}

StackEntry popSlot(Runtime& rt) {
  StackEntry e = popEntry(rt.stack);
  if (e.type != kTypeSlotRef) raiseError(kErrStoreMismatchOrNoReference);
  return e;
}

// A slot already bound to a variable that is neither a Pointer nor an
// Array is its own target: the assignments of a loop need no look-up.
VariableRecord* boundTarget(const Runtime& rt, const StackEntry& target) {
  // A null result does not mean a bad target, only that opStore must go through resolveReference,
  // which also takes the Pointers and Arrays refused here.
  const ProgramImage* program = rt.program.get();
  if (target.type != kTypeSlotRef || !program || target.integer < 0 ||
      target.integer >= program->symbolCount)
    return nullptr;
  VariableRecord* v = program->symbols[static_cast<size_t>(target.integer)].binding;
  if (!v || v->type == kTypePointer || v->type == kTypeArray) return nullptr;
  return v;
}

// Opcode 70: STORE value TO targets (and = ).
int opStore(Runtime& rt) {
  // The value lies above its targets on the stack. Its type is checked before a target is popped,
  // so an unusable value changes no variable.
  StackEntry value = popEntry(rt.stack);
  switch (value.type) {
    case kTypeInteger:
    case kTypeLogical:
    case kTypeDate:
    case kTypeNumeric:
    case kTypeCharacter:
    case kTypeMemo:
    case kTypeExpression:
    case kTypePicture: break;
    default: raiseErrorWithVariable(nullptr, nullptr, kPlaceStore, kErrTypeNotAcceptedOrNoTarget);
  }
  // A pushed Numeric variable decides the decimals, 0 included.
  const int decimals = rt.widths.width ? rt.widths.decimals : rt.values.decimals;
  // Option word 1 holds the number of targets, and 0 and 1 both mean one. With 3, three references
  // are popped, the last one pushed being stored first.
  const int targets = rt.regs.option1 > 1 ? rt.regs.option1 : 1;
  // Each target is stored as soon as it is found, so no record pointer is
  // held across the creation of the next one.
  for (int i = 0; i < targets; ++i) {
    StackEntry target = popEntry(rt.stack);
    if (!isReference(target)) raiseError(kErrOperandMissingOrWrongKind);
    VariableRecord* v = boundTarget(rt, target);
    if (!v) v = resolveReference(rt, target, kPlaceTarget, true, kErrOperandMissingOrWrongKind);
    assignValue(rt, v, value, decimals);
  }
  return 0;
}

// Sets the value that PUBLIC and PRIVATE variables start with: false, except true for the name in
// kProductVariable.
void assignLogicalStart(Runtime& rt, VariableRecord* v) {
  // The first letter settles it for nearly every name, without a call.
  storeLogical(rt, v,
               v->name[0] == kProductVariable[0] && std::strcmp(v->name, kProductVariable) == 0);
}

// Opcode 121.
int opPublic(Runtime& rt) {
  for (int n = popCount(rt); n > 0; --n) {
    StackEntry slot = popSlot(rt);
    // The slot number indexes the symbol table directly below, so it must be in range first.
    if (!rt.program || slot.integer < 0 || slot.integer >= rt.program->symbolCount)
      raiseError(kErrNotCreatedOrIndexFailure);
    SymbolRecord& sym = rt.program->symbols[static_cast<size_t>(slot.integer)];
    // An existing memory variable is reused instead of doubled, but it still gets the starting
    // value below, so what it held is lost.
    VariableRecord* v = findMemoryVariable(rt, sym.name);
    if (!v) v = createVariableForSlot(rt, slot.integer);
    // Symbol and record refer to each other. The record's old binding is dropped before the new
    // pair is set, or its former slot could still lead here.
    dropSlotBinding(rt, v);
    v->bindingSlot = slot.integer;
    sym.binding = v;
    assignLogicalStart(rt, v);
    v->flags |= kFlagPublic;
  }
  return 0;
}

// Opcode 122.
int opPrivate(Runtime& rt) {
  for (int n = popCount(rt); n > 0; --n) {
    StackEntry slot = popSlot(rt);
    // Unlike PUBLIC, this does not first look for a variable of the same name to reuse.
    VariableRecord* v = createVariableForSlot(rt, slot.integer);
    if (!v) raiseError(kErrNotCreatedOrIndexFailure);
    assignLogicalStart(rt, v);
    v->flags &= static_cast<uint8_t>(~kFlagPublic);
  }
  return 0;
}

// Opcode 118: RELEASE of listed variables; names that exist nowhere are
// passed over.
int opReleaseList(Runtime& rt) {
  bool released = false;
  for (int n = popCount(rt); n > 0; --n) {
    StackEntry e = popEntry(rt.stack);
    VariableRecord* v = nullptr;
    if (e.type == kTypeSlotRef)
      v = bindSlot(rt, e.integer);
    else if (e.type == kTypeVarName)
      v = findVariableByName(rt, e.text);
    else
      raiseError(kErrStoreMismatchOrNoReference);
    // Table fields are passed over as well as unknown names; only memory variables can be
    // released.
    if (!v || v->area != kMemoryVarArea) continue;
    // A record outside the variable table cannot be given back to it, so it is an error and not
    // passed over.
    if (tableIndex(rt.variables, v) < 0)
      raiseErrorWithVariable(nullptr, v, kPlaceTarget, kErrTypeMismatchOrArrayElement);
    // The binding goes first, so that no symbol is left pointing at a released record.
    dropSlotBinding(rt, v);
    releaseRecord(rt.variables, v);
    released = true;
  }
  // Trimming waits until the whole list is done and is left out when nothing was released.
  if (released) trimReleasedTop(rt.variables);
  return 0;
}

// Opcode 73: RELEASE ALL [LIKE | EXCEPT skeleton] above the program's
// load-time mark, PUBLIC ones included.
int opReleaseAll(Runtime& rt) {
  char skeleton[kTextRegisterMax] = {};
  const ReleaseSelection selection = popSelection(rt, skeleton);
  releaseFromMark(rt, rt.program ? rt.program->variableMark : 0, selection, skeleton, true);
  return 0;
}

// Opcode 170: DECLARE name[rows] or name[rows, columns].
int opDeclare(Runtime& rt) {
  // Operands come off in reverse: the name, then the columns if option word 1 is set, then the
  // rows. For a[3, 4] the stack holds 3, 4 and the name, with the name on top.
  StackEntry ref = popEntry(rt.stack);
  int32_t columns = 0;
  if (rt.regs.option1) columns = popInteger32(rt);
  int32_t rows = popInteger32(rt);
  VariableRecord* v =
      resolveReferenceNoElement(rt, ref, kPlaceTarget, true, kErrStoreMismatchOrNoReference);
  // Follows pointers to the variable they lead to. The limit of 64 hops ends the loop even when
  // pointers form a ring.
  for (int hops = 0; v->type == kTypePointer && v->data && hops < 64; ++hops)
    v = static_cast<VariableRecord*>(v->data);
  // The pointers may have led to a table field or to a record outside the variable table, and
  // neither can be made an array.
  if (v->area != kMemoryVarArea || tableIndex(rt.variables, v) < 0)
    raiseErrorWithVariable(nullptr, v, kPlaceTarget, kErrNotCreatedOrIndexFailure);
  declareArray(rt.variables, v, rows, rt.regs.option1 ? columns : 0);
  return 0;
}

// Opcodes 94 and 95.
void step(Runtime& rt, int delta) {
  // Here a count of 0 does nothing, whereas opStore takes 0 as one target.
  for (int n = rt.regs.option1; n > 0; --n) {
    StackEntry e = popEntry(rt.stack);
    if (!isReference(e)) raiseError(kErrStoreMismatchOrNoReference);
    VariableRecord* v =
        resolveReference(rt, e, kPlaceTarget, false, kErrStoreMismatchOrNoReference);
    // The reference is resolved with false where STORE passes true, so a missing variable is an
    // error and is not created by INC or DEC.
    if (!v) raiseError(kErrVariableNotFound);
    // The sum starts from the value read here, so a field has to be brought up to date first.
    refreshFieldValue(rt, v);
    StackEntry next{};
    next.type = v->type;
    switch (v->type) {
      // The result is cut to 16 bits, so 32767 plus 1 becomes -32768.
      case kTypeInteger: next.integer = static_cast<int16_t>(v->value.integer + delta); break;
      case kTypeDate:
        // Adding as unsigned keeps an overflow defined; a delta of -1 still subtracts one day,
        // because the sum wraps round.
        next.date = static_cast<int32_t>(static_cast<uint32_t>(v->value.date) +
                                         static_cast<uint32_t>(delta));
        break;
      case kTypeNumeric: next.numeric = v->value.numeric + delta; break;
      default: raiseErrorWithVariable(nullptr, v, kPlaceTarget, kErrStoreMismatchOrNoReference);
    }
    // The variable's own decimals are passed on, not the current setting that STORE falls back on.
    assignValue(rt, v, next, v->decimals);
  }
}

int opDec(Runtime& rt) {
  step(rt, -1);
  return 0;
}
int opInc(Runtime& rt) {
  step(rt, 1);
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
  // RESTORE, SAVE and LIST MEMORY have their handlers outside this namespace block but are
  // installed with the rest of the family.
  setStatementHandler(kStmtRestore, restoreStatement);
  setStatementHandler(kStmtSave, saveStatement);
  setStatementHandler(kStmtListMemory, listMemoryStatement);
}

// One call installs the variable, output and GET statements together.
void registerVariableAndOutputStatements() {
  registerVariableStatements();
  registerOutputStatements();
  registerGetStatements();
}

}  // namespace quorix
