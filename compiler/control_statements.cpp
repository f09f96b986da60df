// IF, DO WHILE, DO CASE and FOR: conditions followed by the branch items.
// A conditional branch is [OP_INT target][condition][OP_JUMPFALSE]; a jump
// is [OP_INT target][OP_JUMP]. Targets are labels resolved at the end.
#include "compiler/expression_compiler.h"
#include "compiler/statement_rules.h"
#include "language/keyword_codes.h"

namespace quorix {
namespace {

const char* openerName(BlockKind kind) {
  switch (kind) {
    case BlockKind::kIf: return "IF";
    case BlockKind::kWhile: return "DO WHILE";
    case BlockKind::kCase: return "DO CASE";
    case BlockKind::kFor: return "FOR";
  }
  return "";
}

const char* closerName(BlockKind kind) {
  switch (kind) {
    case BlockKind::kIf: return "ENDIF";
    case BlockKind::kWhile: return "ENDDO";
    case BlockKind::kCase: return "ENDCASE";
    case BlockKind::kFor: return "NEXT";
  }
  return "";
}

// [OP_INT target][condition][OP_JUMPFALSE]: on false, go to `label`. The
// type state cannot tell a comparison of texts from a text, so the
// condition's type is the branch item's to check, at run time.
void emitTest(Compilation& cx, Lexer& lexer, int label) {
  Code code;
  code.jumpTarget(label);
  compileExpression(cx, lexer, code);
  cx.expectEnd(lexer);
  code.op(kOpJumpFalse);
  cx.emit(code);
}

void emitJump(Compilation& cx, int label) {
  Code code;
  code.jumpTarget(label);
  code.op(kOpJump);
  cx.emit(code);
}

// The block a closing statement belongs to. Blocks opened inside it and
// left open are reported and dropped, so one missing ENDIF gives one error.
Block& closeTo(Compilation& cx, BlockKind kind, const char* statement, size_t at) {
  size_t i = cx.blocks.size();
  while (i > 0 && cx.blocks[i - 1].kind != kind) --i;
  if (i == 0) cx.fail(at, std::string(statement) + " without " + openerName(kind));
  while (cx.blocks.size() > i) {
    const Block& inner = cx.blocks.back();
    cx.error(inner.pos, std::string(openerName(inner.kind)) + " without " + closerName(inner.kind));
    cx.blocks.pop_back();
  }
  return cx.blocks.back();
}

Block* innermostLoop(Compilation& cx) {
  for (size_t i = cx.blocks.size(); i > 0; --i) {
    Block& b = cx.blocks[i - 1];
    if (b.kind == BlockKind::kWhile || b.kind == BlockKind::kFor) return &b;
  }
  return nullptr;
}

Block& open(Compilation& cx, BlockKind kind, size_t at) {
  Block b;
  b.kind = kind;
  b.pos = cx.pos(at);
  b.endLabel = cx.program.newLabel();
  cx.blocks.push_back(b);
  return cx.blocks.back();
}

// Comparison items by the type state of the limit: numeric, date,
// string or generic family, at "<=" or ">=".
int limitComparison(int state, bool upward) {
  int base;
  switch (state) {
    case kStateNumeric: base = kOpNgt; break;
    case kStateDate: base = kOpDgt; break;
    case kStateCharacter: base = kOpSgt; break;
    default: base = kOpGt; break;
  }
  // Each family's fourth item is "<=", its third ">=".
  return base + (upward ? kOpLe - kOpGt : kOpGe - kOpGt);
}

void testAgainstLimit(Code& code, const Block& b, int limitState, bool upward) {
  code.op(kOpVarSlot, b.slot);
  code.append(b.limit);
  code.op(limitComparison(limitState, upward));
}

}  // namespace

void compileIf(Compilation& cx, Lexer& lexer) {
  Block& b = open(cx, BlockKind::kIf, lexer.start());
  b.elseLabel = cx.program.newLabel();
  emitTest(cx, lexer, b.elseLabel);
}

void compileElse(Compilation& cx, Lexer& lexer) {
  Block& b = closeTo(cx, BlockKind::kIf, "ELSE", lexer.start());
  if (b.hasElse)
    cx.fail(lexer.start(), "a second ELSE for the IF at line " + std::to_string(b.pos.line));
  b.hasElse = true;
  cx.expectEnd(lexer);
  emitJump(cx, b.endLabel);
  cx.program.defineLabel(b.elseLabel);
}

// Text after ENDIF, ENDDO and ENDCASE is a comment, as old programs wrote.
void compileEndif(Compilation& cx, Lexer& lexer) {
  Block& b = closeTo(cx, BlockKind::kIf, "ENDIF", lexer.start());
  if (!b.hasElse) cx.program.defineLabel(b.elseLabel);
  cx.program.defineLabel(b.endLabel);
  cx.blocks.pop_back();
}

void compileDo(Compilation& cx, Lexer& lexer) {
  const size_t at = lexer.start();
  if (cx.clause(lexer, kClauseWhile)) {
    Block& b = open(cx, BlockKind::kWhile, at);
    b.topLabel = cx.program.newLabel();
    cx.program.defineLabel(b.topLabel);
    emitTest(cx, lexer, b.endLabel);
    return;
  }
  if (cx.clause(lexer, kClauseCase)) {
    open(cx, BlockKind::kCase, at);
    cx.expectEnd(lexer);
    return;
  }
  compileDoRoutine(cx, lexer);
}

void compileEnddo(Compilation& cx, Lexer& lexer) {
  Block& b = closeTo(cx, BlockKind::kWhile, "ENDDO", lexer.start());
  const int top = b.topLabel, end = b.endLabel;
  cx.blocks.pop_back();
  emitJump(cx, top);
  cx.program.defineLabel(end);
}

void compileLoop(Compilation& cx, Lexer& lexer) {
  Block* b = innermostLoop(cx);
  if (!b) cx.fail(lexer.start(), "LOOP outside a loop");
  const int target = b->kind == BlockKind::kFor ? b->nextLabel : b->topLabel;
  cx.expectEnd(lexer);
  emitJump(cx, target);
}

void compileExit(Compilation& cx, Lexer& lexer) {
  Block* b = innermostLoop(cx);
  if (!b) cx.fail(lexer.start(), "EXIT outside a loop");
  const int target = b->endLabel;
  cx.expectEnd(lexer);
  emitJump(cx, target);
}

void compileCase(Compilation& cx, Lexer& lexer) {
  const size_t at = lexer.start();
  Block& b = closeTo(cx, BlockKind::kCase, "CASE", at);
  if (b.sawOtherwise) cx.fail(at, "CASE after OTHERWISE");
  const int end = b.endLabel;
  const int previous = b.sawCase ? b.elseLabel : -1;
  b.sawCase = true;
  b.elseLabel = cx.program.newLabel();
  const int next = b.elseLabel;
  // The previous CASE's statements end here: on to ENDCASE.
  if (previous >= 0) {
    emitJump(cx, end);
    cx.program.defineLabel(previous);
  }
  emitTest(cx, lexer, next);
}

void compileOtherwise(Compilation& cx, Lexer& lexer) {
  const size_t at = lexer.start();
  Block& b = closeTo(cx, BlockKind::kCase, "OTHERWISE", at);
  if (b.sawOtherwise) cx.fail(at, "a second OTHERWISE");
  b.sawOtherwise = true;
  if (b.sawCase) {
    emitJump(cx, b.endLabel);
    cx.program.defineLabel(b.elseLabel);
    b.elseLabel = -1;
  }
  cx.expectEnd(lexer);
}

void compileEndcase(Compilation& cx, Lexer& lexer) {
  Block& b = closeTo(cx, BlockKind::kCase, "ENDCASE", lexer.start());
  if (b.sawCase && b.elseLabel >= 0) cx.program.defineLabel(b.elseLabel);
  cx.program.defineLabel(b.endLabel);
  cx.blocks.pop_back();
}

// FOR v = start TO limit [STEP s]. The limit and the step are evaluated
// at every test, as the loop runs. A step whose sign the compiler knows
// tests one way; any other step tests by its sign at run time.
void compileFor(Compilation& cx, Lexer& lexer) {
  Block& b = open(cx, BlockKind::kFor, lexer.start());
  b.topLabel = cx.program.newLabel();
  b.nextLabel = cx.program.newLabel();
  if (cx.next(lexer, kContextFunction) != kTokenIdentifier)
    cx.fail(lexer.start(), "expected the loop variable after FOR");
  b.variable = canonicalName(lexer.text());
  b.slot = cx.program.variableSlot(lexer.text());
  if (b.slot < 0) cx.fail(lexer.start(), "'" + lexer.raw() + "' is not a variable name");
  const int slot = b.slot;
  cx.next(lexer, kContextFunction);
  if (!lexer.is(kTokenRelation, kRelEqual))
    cx.fail(lexer.start(), "expected '=' after the loop variable");
  Code init;
  init.op(kOpSlotRef, slot);
  compileExpression(cx, lexer, init);
  init.op(kOpOption1, 1);
  init.op(kStmtStore);
  if (!cx.clause(lexer, kClauseTo)) {
    cx.next(lexer, kContextClause);
    cx.fail(lexer.start(), "expected TO before " + cx.describe(lexer));
  }
  Code limit;
  const int limitState = compileExpression(cx, lexer, limit).state;
  Code step;
  int sign = 1;
  int stepState = kStateNumeric;
  if (cx.clause(lexer, kClauseStep)) {
    ExpressionInfo info = compileExpression(cx, lexer, step);
    stepState = info.state;
    sign = info.numberLiteral ? (info.value < 0 ? -1 : 1) : 0;
  } else {
    step.op(kOpInt, 1);
  }
  cx.expectEnd(lexer);
  Block& loop = cx.blocks.back();
  loop.limit = limit;
  loop.step = step;
  loop.stepSign = sign;
  // The increment's plus: numeric when the step is a number.
  loop.incrementOp = stepState == kStateNumeric ? kOpAdd : kOpPlus;
  cx.emit(init);
  cx.program.defineLabel(loop.topLabel);
  Code test;
  test.jumpTarget(loop.endLabel);
  if (sign != 0) {
    testAgainstLimit(test, loop, limitState, sign > 0);
  } else {
    // (step >= 0 .AND. v <= limit) .OR. (step < 0 .AND. v >= limit)
    test.append(step);
    test.op(kOpInt, 0);
    test.op(kOpNge);
    testAgainstLimit(test, loop, limitState, true);
    test.op(kOpAnd);
    test.append(step);
    test.op(kOpInt, 0);
    test.op(kOpNlt);
    testAgainstLimit(test, loop, limitState, false);
    test.op(kOpAnd);
    test.op(kOpOr);
  }
  test.op(kOpJumpFalse);
  cx.emit(test);
}

void compileNext(Compilation& cx, Lexer& lexer) {
  const size_t at = lexer.start();
  Block& b = closeTo(cx, BlockKind::kFor, lexer.value() == kCmdEndfor ? "ENDFOR" : "NEXT", at);
  const Block loop = b;
  cx.blocks.pop_back();
  cx.next(lexer, kContextFunction);
  if (lexer.tokenClass() == kTokenIdentifier) {
    if (canonicalName(lexer.text()) != loop.variable)
      cx.warn(lexer.start(), "NEXT names '" + lexer.raw() + "' but the FOR at line " +
                                 std::to_string(loop.pos.line) + " counts '" + loop.variable + "'");
  } else {
    lexer.pushBack();
  }
  cx.expectEnd(lexer);
  cx.program.defineLabel(loop.nextLabel);
  Code increment;
  increment.op(kOpSlotRef, loop.slot);
  increment.op(kOpVarSlot, loop.slot);
  increment.append(loop.step);
  increment.op(loop.incrementOp);
  increment.op(kOpOption1, 1);
  increment.op(kStmtStore);
  cx.emit(increment);
  emitJump(cx, loop.topLabel);
  cx.program.defineLabel(loop.endLabel);
}

// Outermost first, in the order the blocks were opened.
void closeOpenBlocks(Compilation& cx) {
  for (const Block& b : cx.blocks)
    cx.error(b.pos, std::string(openerName(b.kind)) + " without " + closerName(b.kind));
  cx.blocks.clear();
}

}  // namespace quorix
