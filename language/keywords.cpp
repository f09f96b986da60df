#include "language/keywords.h"

#include <cstring>

namespace quorix {

constexpr size_t kAbbreviationMin = 4;

const Keyword* lookupKeyword(const KeywordTable& table, const char* word, size_t length) {
  if (length == 0) return nullptr;
  // The first entry whose first `length` characters are not below the word;
  // names that begin with the word follow each other from there, the whole
  // name (if present) first.
  size_t low = 0, high = table.count;
  while (low < high) {
    size_t mid = (low + high) / 2;
    if (std::strncmp(table.entries[mid].name, word, length) < 0)
      low = mid + 1;
    else
      high = mid;
  }
  if (low == table.count) return nullptr;
  const Keyword& entry = table.entries[low];
  if (std::strncmp(entry.name, word, length) != 0) return nullptr;
  if (entry.name[length] == 0 || length >= kAbbreviationMin) return &entry;
  return nullptr;
}

}  // namespace quorix
