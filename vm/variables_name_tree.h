// The name tree of the memory variables: a height-balanced binary search
// tree threaded through the records themselves (left, right, balance). A
// name may be present several times: the tree holds the newest record of
// each name, and each record links the next older one of its name
// (`older`), newest first by position in the variable table. A routine's
// PARAMETERS and PRIVATE make the newest record of a name and RETURN
// releases it, so both only swap one record for another in the tree's
// place instead of rebalancing it.
#pragma once
#include "core/variable_record.h"

namespace quorix {

struct NameTree {
  VariableRecord* root = nullptr;
  // A record is inserted unlinked. Records of one name are ordered by
  // their address, which is their creation order inside the one block of
  // the variable table. A record with an empty name (a released one) is
  // never linked; removing a record that is not linked changes nothing.
  void insert(VariableRecord* record);
  void remove(VariableRecord* record);
  // The most recently created record named `name` (normalised), or null.
  VariableRecord* findNewest(const char* name) const;
  void clear() {
    root = nullptr;
    hintLink = nullptr;
    hintNode = nullptr;
  }

  // Where the node of the name last swapped or added lies: `*hintLink`
  // is the link to it while it holds `hintNode`. A routine's PARAMETERS
  // and PRIVATE push the same names at every call and RETURN pops them,
  // so the next swap of that name's record needs no walk. Only nodes in
  // the tree have children, and records stay in place until a compaction
  // (which clears the tree), so a link that still holds the node is the
  // node's place in the tree.
  VariableRecord** hintLink = nullptr;
  VariableRecord* hintNode = nullptr;

 private:
  VariableRecord** linkTo(const char* name);
};

// Checks the tree's order and balance, and that each record's chain holds
// older records of its name only; the height, or -1 when broken.
int checkNameTree(const VariableRecord* node);

}  // namespace quorix
