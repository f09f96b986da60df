// The keyword tables of the tokenizer and their lookup.
//
// Three tables, each sorted by name: commands (the first word of a command
// line), clauses (the words after it) and functions and operators. In the
// function table a code's upper 6 bits are the token class and the lower 10
// bits the token value; the command and clause tables hold the plain codes
// of keyword_codes.h.
#pragma once
#include <cstddef>
#include <cstdint>

namespace quorix {

struct Keyword {
  const char* name;
  int16_t code;
};

struct KeywordTable {
  const Keyword* entries;
  size_t count;
};

extern const KeywordTable kCommandTable;
extern const KeywordTable kClauseTable;
extern const KeywordTable kFunctionTable;

// The entry `word` (upper case, `length` characters) selects, or null. A
// word matches an entry when it is the entry's whole name, or when it is at
// least 4 characters long and the name begins with it; an abbreviation
// selects the alphabetically first name it begins.
const Keyword* lookupKeyword(const KeywordTable& table, const char* word, size_t length);

constexpr int keywordClass(int16_t functionCode) {
  return static_cast<uint16_t>(functionCode) >> 10;
}
constexpr int keywordValue(int16_t functionCode) { return functionCode & 0x3FF; }

}  // namespace quorix
