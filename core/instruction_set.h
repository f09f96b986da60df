// The codes of the statement area as the interpreter and the compiler name
// them, made from instruction_set.def.
#pragma once
#include <cstdint>

namespace quorix {

// How an item's operand words are read.
enum class Operands : uint8_t {
  kNone,
  kWord,          // one 16-bit word
  kSlot,          // symbol slot (by name in listings)
  kInlineString,  // bytes, NUL, padded to a word
  kPoolString,    // pool offset of a string
  kPoolDouble,    // pool offset of an 8-byte double
  kDate,          // two words, low first
  kInlineDouble,  // four words: a double carried in the code
  kBlock,         // [n] then n words ending with -2
  kBlockItem,     // a whole [10][n]... block follows
};

// What the runtime does with a statement opcode.
enum class Availability : uint8_t {
  kRuns,    // a subsystem installs the statement's handler at start-up
  kNoOp,    // the dispatcher installs a handler that does nothing
  kNotYet,  // the default handler stops with "not available in this runtime"
};

// kOp... expression items, kStmt... statement opcodes, kCl... clause items.
enum InstructionCode : int16_t {
// clang-format off
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are pasted into names.
#define QUORIX_ITEM(code, name, listing, operands) kOp##name = code,
#define QUORIX_RESERVED_ITEM(code, name) kOp##name = code,
#define QUORIX_STATEMENT(code, name, message, availability) kStmt##name = code,
#define QUORIX_CLAUSE(code, name, listing, operands) kCl##name = code,
#define QUORIX_SPARE_CLAUSE(code, name) kCl##name = code,
#include "core/instruction_set.def"
// NOLINTEND(bugprone-macro-parentheses)
  // clang-format on
};

// The ranges that tell items, statement opcodes and clause items apart.
constexpr int kFirstOpcode = kStmtPrintList;
constexpr int kLastOpcode = kStmtPositionRequest;
constexpr int kFirstClauseItem = kClTrap;
constexpr int kLastClauseItem = kClLookUpRoutine;

struct StatementInfo {
  int16_t opcode;
  const char* name;  // as messages show it
  Availability availability;
};

inline constexpr StatementInfo kStatements[] = {
// clang-format off
#define QUORIX_STATEMENT(code, name, message, availability) \
  {kStmt##name, message, Availability::k##availability},
#include "core/instruction_set.def"
    // clang-format on
};

// The item codes that valid code never holds.
inline constexpr int16_t kReservedItems[] = {
// clang-format off
#define QUORIX_RESERVED_ITEM(code, name) kOp##name,
#include "core/instruction_set.def"
    // clang-format on
};

}  // namespace quorix
