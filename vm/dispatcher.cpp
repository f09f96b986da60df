#include "vm/dispatcher.h"

#include <array>
#include <cstring>
#include <string>
#include <utility>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/unwind.h"
#include "vm/call_sequence.h"
#include "vm/call_stack.h"
#include "vm/clause_items.h"
#include "vm/evaluation_stack.h"
#include "vm/hot_items.h"
#include "vm/program_image.h"
#include "vm/runtime.h"
#include "vm/statement_hooks.h"
#include "vm/statement_registers.h"
#include "vm/store_fast_path.h"
#include "vm/temporary_runs.h"
#include "vm/translated_run.h"

namespace quorix {

namespace {

[[noreturn]] int unbuiltItem(int code);

ItemHandler gItems[kFirstOpcode];  // 0..68; zero = not yet provided

// Without a limit the count starts where no run reaches zero.
uint64_t gStatementsLeft = UINT64_MAX;
void (*gBudgetSpent)() = nullptr;

[[gnu::noinline, gnu::cold]] void statementBudgetSpent() {
  gStatementsLeft = UINT64_MAX;
  if (gBudgetSpent) gBudgetSpent();
}

template <int Opcode>
int unbuiltStatement(Runtime&) {
  statementNotAvailable(Opcode);
}

template <size_t... I>
constexpr std::array<StatementHandler, sizeof...(I)> unbuiltTable(std::index_sequence<I...>) {
  return {&unbuiltStatement<kFirstOpcode + static_cast<int>(I)>...};
}

using StatementTable = std::array<StatementHandler, kLastOpcode - kFirstOpcode + 1>;
constexpr StatementTable kUnbuilt =
    unbuiltTable(std::make_index_sequence<kLastOpcode - kFirstOpcode + 1>());

// Every opcode starts with a handler that names its statement in an error;
// each subsystem installs its real handlers at start-up.
StatementTable gHandlers = kUnbuilt;

[[noreturn]] int unbuiltItem(int code) {
  raiseErrorWithText(
      "Expression item " + std::to_string(code) + " is not available in this runtime",
      kErrMalformedCodeOrMissing);
}

// How one pass over a statement's items ended.
enum class ItemsEnd { Statement, Stop };

// The item at `pc` by its handler; out of line, so that the item loop
// keeps its registers. Returns true when the statement or the run has
// ended, `finished` saying which; otherwise `pc` is the next item.
[[gnu::noinline]] bool runHandler(Runtime& rt, int code, const int16_t*& pc, ItemsEnd& finished) {
  finished = ItemsEnd::Statement;
  if (code >= 1 && code < kFirstOpcode) {
    ItemHandler h = gItems[code];
    if (!h) unbuiltItem(code);
    pc = h(rt, pc + 1);
    // The branches end the statement at the position they leave.
    return code == kOpJumpFalse || code == kOpJump;
  }
  if (code >= kFirstOpcode && code <= kLastOpcode) {
    int status = gHandlers[code - kFirstOpcode](rt);
    if (code <= kStmtStore) return true;
    if (status == kStatusStop) {
      finished = ItemsEnd::Stop;
      return true;
    }
    if (status < 0) return true;
    ++pc;
    return false;
  }
  if (code >= kFirstClauseItem && code <= kLastClauseItem) {
    pc = runClauseItem(rt, code, pc + 1);
    if (!pc) {
      // Item 577 found a program file: start it as a sub-program.
      startSubProgramFromRegister(rt);
      return true;
    }
    return false;
  }
  raiseError(kErrMalformedCodeOrMissing);
}

// Each pass of the item loop either runs a hot item itself or hands the
// item to its handler. The commonest items run here without a call; each
// falls back to its handler when its operands are not the common kind.
// The statement end and the program image are kept at hand: no hot item
// changes them, and both are fetched again after every handler. Inline:
// its call would cost as much as a statement start.
// The item loop's exits, each storing the stack top it kept back first.
inline ItemsEnd leave(Runtime& rt, StackEntry* top, ItemsEnd how) {
  rt.stack.top = top;
  return how;
}

[[noreturn]] void missingOperand(Runtime& rt, StackEntry* top) {
  rt.stack.top = top;
  operandWordsMissing();
}

[[noreturn]] void malformed(Runtime& rt, StackEntry* top) {
  rt.stack.top = top;
  raiseError(kErrMalformedCodeOrMissing);
}

// `rt` is taken once here and handed down, so that it stays in a register
// for the whole loop.
[[gnu::always_inline]] inline ItemsEnd runItems(Runtime& rt, const int16_t* pc) {
  const int16_t* end = rt.dispatch.statementEnd;
  const ProgramImage* program = rt.program.get();
  // The stack top lives here while the hot items run; it is stored back
  // before any call and taken again after a handler.
  StackEntry* top = rt.stack.top;
  for (;;) {
    if (pc >= end) malformed(rt, top);
    const int code = *pc;
    // `pc` lies before `end`, so an item with one operand word needs only
    // this check.
    const bool operand = end - pc >= 2;
    // The end word and the line item, which every statement has, are
    // tested before the switch: its jump is then left to the items.
    if (code == kEndWord) return leave(rt, top, ItemsEnd::Statement);
    if (code == kClLine) {
      if (!operand) missingOperand(rt, top);
      rt.regs.currentLine = pc[1];
      pc += 2;
      continue;
    }
    switch (code) {
      case kOpVarSlot:
        if (!operand) missingOperand(rt, top);
        if (!hot::pushBoundValue(rt, top, program, pc[1])) break;
        pc += 2;
        continue;
      case kOpSlotRef:
        if (!operand) missingOperand(rt, top);
        if (StackEntry* e = hot::pushed(rt, top, kTypeSlotRef)) {
          e->integer = pc[1];
          pc += 2;
          continue;
        }
        break;
      case kOpInt:
        if (!operand) missingOperand(rt, top);
        if (StackEntry* e = hot::pushed(rt, top, kTypeInteger)) {
          e->integer = pc[1];
          pc += 2;
          continue;
        }
        break;
      case kOpNum:
        if (!operand) missingOperand(rt, top);
        if (!hot::pushPoolNumber(rt, top, program, pc[1])) break;
        pc += 2;
        continue;
      case kOpStr:
        if (!operand) missingOperand(rt, top);
        if (!hot::pushPoolText(rt, top, program, pc[1])) break;
        pc += 2;
        continue;
      case kOpOption1:
        if (!operand) missingOperand(rt, top);
        rt.regs.option1 = pc[1];
        pc += 2;
        continue;
      case kOpAdd:
      case kOpPlus:
        if (!hot::addOrSubtract<false>(rt, top)) break;
        ++pc;
        continue;
      case kOpSub:
      case kOpMinus:
        if (!hot::addOrSubtract<true>(rt, top)) break;
        ++pc;
        continue;
      case kOpMul:
        if (!hot::multiply(rt, top)) break;
        ++pc;
        continue;
#define QUORIX_COMPARISON(relation)                     \
  case kOpGt + (relation):                              \
  case kOpNgt + (relation):                             \
    if (!hot::compareNumbers<relation>(rt, top)) break; \
    ++pc;                                               \
    continue;
        QUORIX_COMPARISON(0)
        QUORIX_COMPARISON(1)
        QUORIX_COMPARISON(2)
        QUORIX_COMPARISON(3)
        QUORIX_COMPARISON(4)
        QUORIX_COMPARISON(5)
#undef QUORIX_COMPARISON
      default: break;
    }
    // The clause items of every user-function call, in a switch of their
    // own: in the one above, their codes would split its jump table.
    if (code >= kFirstClauseItem) {
      switch (code) {
        case kClOption3:
          if (!operand) missingOperand(rt, top);
          rt.regs.option3 = pc[1];
          if (const int16_t* after = hot::cachedCallSequence(rt, top, program, pc, end)) {
            ++top;
            pc = after;
            continue;
          }
          pc += 2;
          continue;
        case kClArgCount:
          if (!operand) missingOperand(rt, top);
          rt.calls.pendingArgCount = pc[1];
          pc += 2;
          continue;
        case kClLookUpRoutine:
          if (!hot::cachedRoutineLookUp(rt, top, pc + 1)) break;
          ++pc;
          continue;
        case kClCallFunction:
          // The nested run may change anything the loop keeps at hand.
          rt.stack.top = top;
          callFunctionNested(rt);
          end = rt.dispatch.statementEnd;
          program = rt.program.get();
          top = rt.stack.top;
          ++pc;
          continue;
        default: break;
      }
    }
    // The items that end a statement, each tested on its own.
    if (code == kOpJumpFalse && hot::jumpFalse(rt, top)) return leave(rt, top, ItemsEnd::Statement);
    if (code == kOpJump && hot::jump(rt, top)) return leave(rt, top, ItemsEnd::Statement);
    if (code == kStmtStore &&
        (hot::storeNumberToBound(rt, top, program) || hot::storeTextToBound(rt, top, program)))
      return leave(rt, top, ItemsEnd::Statement);
    rt.stack.top = top;
    ItemsEnd finished;
    if (runHandler(rt, code, pc, finished)) return finished;
    end = rt.dispatch.statementEnd;
    program = rt.program.get();
    top = rt.stack.top;
  }
}

}  // namespace

void setItemHandler(int code, ItemHandler handler) {
  if (code >= 1 && code < kFirstOpcode) gItems[code] = handler;
}

void setStatementHandler(int opcode, StatementHandler handler) {
  if (opcode >= kFirstOpcode && opcode <= kLastOpcode) gHandlers[opcode - kFirstOpcode] = handler;
}

bool itemHandlerInstalled(int code) { return code >= 1 && code < kFirstOpcode && gItems[code]; }

bool statementHandlerInstalled(int opcode) {
  if (opcode < kFirstOpcode || opcode > kLastOpcode) return false;
  const size_t at = static_cast<size_t>(opcode - kFirstOpcode);
  return gHandlers[at] != kUnbuilt[at];
}

StatementHandler statementHandler(int opcode) {
  if (opcode < kFirstOpcode || opcode > kLastOpcode) return nullptr;
  return gHandlers[opcode - kFirstOpcode];
}

void operandWordsMissing() { raiseError(kErrMalformedCodeOrMissing); }

int inlineStringWords(const Runtime& rt, const int16_t* pos) {
  const char* bytes = reinterpret_cast<const char*>(pos);
  const char* end = reinterpret_cast<const char*>(rt.dispatch.statementEnd);
  if (bytes >= end) raiseError(kErrMalformedCodeOrMissing);
  const void* nul = std::memchr(bytes, 0, static_cast<size_t>(end - bytes));
  if (!nul) raiseError(kErrMalformedCodeOrMissing);
  int length = static_cast<int>(static_cast<const char*>(nul) - bytes);
  return (length + 2) / 2;
}

void attachProgramCode(Runtime& rt) {
  rt.dispatch.codeBase = rt.program->code.data();
  rt.dispatch.codeEnd = rt.dispatch.codeBase + rt.program->code.size();
  rt.dispatch.ip = rt.dispatch.codeBase;
  translateStatements(rt.translations, *rt.program, rt.programGeneration);
}

void setStatementBudget(uint64_t statements, void (*spent)()) {
  gStatementsLeft = statements ? statements : UINT64_MAX;
  gBudgetSpent = spent;
}

namespace {

// What every statement starts with: the registers its items may read, and
// its bounds.
inline void startStatement(Runtime& rt, const int16_t* s, int length) {
  DispatcherState& dispatch = rt.dispatch;
  StatementRegisters& regs = rt.regs;
  regs.clauseArea = regs.defaultArea;
  regs.pending = nullptr;
  // resetStatementCounters, without the call at every statement.
  rt.widths = WidthCounters{};
  dispatch.statementStart = s;
  dispatch.statementEnd = s + length;
  dispatch.ip = s + length;
  regs.option1 = regs.option2 = 0;
  restartTemporaries(rt);
}

}  // namespace

void dispatchStatements(Runtime& rt) {
  DispatcherState& dispatch = rt.dispatch;
  StatementRegisters& regs = rt.regs;
  const TemporaryRun temporaries(rt);
  if (dispatch.singleExpression) {
    // EvaluateBlock has set the bounds; the block's items run once.
    resetStatementCounters(rt);
    regs.option1 = regs.option2 = 0;
    runItems(rt, dispatch.statementStart + 1);
    return;
  }
  for (;;) {
    const int16_t* s = dispatch.ip;
    if (s < dispatch.codeBase || dispatch.codeEnd - s < 2) raiseError(kErrMalformedCodeOrMissing);
    int length = static_cast<uint16_t>(s[0]);
    if (length == 2 && s[1] == kProgramEnd) return;
    if (length < 2 || dispatch.codeEnd - s < length) raiseError(kErrMalformedCodeOrMissing);
    startStatement(rt, s, length);
    if (--gStatementsLeft == 0) [[unlikely]]
      statementBudgetSpent();
    // The decoded statements that follow each other run here, when the
    // stack has the room their items would take; where it lacks that, the
    // items run and raise what they raise.
    TranslatedStatement* t = translatedAt(rt, s);
    if (t && rt.stack.entries + kStackEntries - rt.stack.top >= hot::kRoomForDecoded) {
      const hot::RunEnd ran = hot::runTranslated(rt, t, gStatementsLeft);
      if (ran.how == TranslatedRun::Ran) continue;
      if (ran.how == TranslatedRun::Stopped) return;
      // The statement that declined gets its full start unless it was the
      // first; the translation checked each one's length when it was made.
      if (ran.at != t) {
        s = ran.at->self;
        length = static_cast<int>(ran.at->after - s);
        startStatement(rt, s, length);
      }
    }
    if (runItems(rt, s + 1) == ItemsEnd::Stop) return;
  }
}

void runDispatcher(Runtime& rt) {
  DispatcherState& dispatch = rt.dispatch;
  rt.regs.defaultArea = 0;
  for (;;) {
    rt.stack.reset();
    resetTemporaries(rt);
    dispatch.singleExpression = false;
    dispatch.resumeStart = dispatch.resumeIp = nullptr;
    try {
      dispatchStatements(rt);
      return;
    } catch (const DispatcherUnwind&) {
      if (dispatch.resumeStart) {
        dispatch.ip = dispatch.resumeIp;
        dispatch.statementStart = dispatch.resumeStart;
      }
      rt.regs.pending = nullptr;
      recoverNestedRuns(rt);
    }
  }
}

}  // namespace quorix
