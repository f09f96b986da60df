// A run of item words being built, with the places that will hold a
// label's statement index once the program is laid out.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "compiler/item_table.h"

namespace quorix {

struct Code {
  std::vector<int16_t> words;
  std::vector<std::pair<size_t, int>> labelRefs;  // word index, label

  void op(int code) { words.push_back(static_cast<int16_t>(code)); }
  void op(int code, int operand) {
    op(code);
    words.push_back(static_cast<int16_t>(operand));
  }
  // OP_INT with the word index of the statement that `label` marks: the
  // operand of a branch.
  void jumpTarget(int label) {
    op(kOpInt);
    labelRefs.emplace_back(words.size(), label);
    words.push_back(0);
  }
  void append(const Code& other) {
    for (const auto& [at, label] : other.labelRefs)
      labelRefs.emplace_back(words.size() + at, label);
    words.insert(words.end(), other.words.begin(), other.words.end());
  }
  bool empty() const { return words.empty(); }
};

}  // namespace quorix
