// The name tree of the memory variables: a height-balanced binary search
// tree threaded through the records themselves (left, right, balance). A
// name may be present several times; records of one name sort by their
// position in the variable table, so the newest of a name is the rightmost.
#pragma once
#include "core/variable_record.h"

namespace quorix {

struct NameTree {
  VariableRecord* root = nullptr;
  // Records are ordered by name, then by their address, which is their
  // creation order inside the one block of the variable table. A record
  // with an empty name (a released one) is never linked.
  void insert(VariableRecord* record);
  void remove(VariableRecord* record);
  // The most recently created record named `name` (normalised), or null.
  VariableRecord* findNewest(const char* name) const;
  void clear() { root = nullptr; }
};

// Checks the tree's order and balance; the height, or -1 when broken.
int checkNameTree(const VariableRecord* node);

}  // namespace quorix
