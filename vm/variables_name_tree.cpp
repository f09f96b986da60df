// Balance factors follow the usual convention: height(right) - height(left),
// kept in the record's balance byte as -1, 0 or +1.
#include "vm/variables_name_tree.h"

#include <cstring>
#include <functional>

namespace quorix {
namespace {

// strcmp's order, inline: names are a few bytes, and every step of every
// walk compares one, which as a library call costs more than the walk.
int compareNames(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const unsigned char x = static_cast<unsigned char>(*a);
    const unsigned char y = static_cast<unsigned char>(*b);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

int compare(const VariableRecord* a, const VariableRecord* b) {
  int c = compareNames(a->name, b->name);
  if (c != 0) return c;
  return std::less<const VariableRecord*>()(a, b) ? -1 : (a == b ? 0 : 1);
}

// The left subtree of p grew; true while the height of p grew too.
bool leftGrew(VariableRecord*& p) {
  switch (p->balance) {
    case 1: p->balance = 0; return false;
    case 0: p->balance = -1; return true;
    default: break;
  }
  VariableRecord* p1 = p->left;
  if (p1->balance == -1) {
    p->left = p1->right;
    p1->right = p;
    p->balance = 0;
    p = p1;
  } else {
    VariableRecord* p2 = p1->right;
    p1->right = p2->left;
    p2->left = p1;
    p->left = p2->right;
    p2->right = p;
    p->balance = p2->balance == -1 ? 1 : 0;
    p1->balance = p2->balance == 1 ? -1 : 0;
    p = p2;
  }
  p->balance = 0;
  return false;
}

bool rightGrew(VariableRecord*& p) {
  switch (p->balance) {
    case -1: p->balance = 0; return false;
    case 0: p->balance = 1; return true;
    default: break;
  }
  VariableRecord* p1 = p->right;
  if (p1->balance == 1) {
    p->right = p1->left;
    p1->left = p;
    p->balance = 0;
    p = p1;
  } else {
    VariableRecord* p2 = p1->left;
    p1->left = p2->right;
    p2->right = p1;
    p->right = p2->left;
    p2->left = p;
    p->balance = p2->balance == 1 ? -1 : 0;
    p1->balance = p2->balance == -1 ? 1 : 0;
    p = p2;
  }
  p->balance = 0;
  return false;
}

// `to` takes `from`'s place in the tree; `from` leaves it unlinked.
void replaceNode(VariableRecord*& link, VariableRecord* from, VariableRecord* to) {
  to->left = from->left;
  to->right = from->right;
  to->balance = from->balance;
  link = to;
  from->left = from->right = nullptr;
  from->balance = 0;
}

bool newer(const VariableRecord* a, const VariableRecord* b) {
  return std::greater<const VariableRecord*>()(a, b);
}

// `n` joins the chain of its name, whose newest record `link` holds.
void joinChain(VariableRecord*& link, VariableRecord* n) {
  VariableRecord* newest = link;
  if (newer(n, newest)) {
    // The common case: the record was just made, above every other.
    replaceNode(link, newest, n);
    n->older = newest;
    return;
  }
  VariableRecord* p = newest;
  while (p->older && newer(p->older, n)) p = p->older;
  n->older = p->older;
  p->older = n;
}

// `n`, an older record of the name whose newest is `newest`, leaves the
// chain; one that is not in it changes nothing.
void leaveChain(VariableRecord* newest, VariableRecord* n) {
  VariableRecord* p = newest;
  while (p->older && p->older != n) p = p->older;
  if (p->older == n) p->older = n->older;
}

bool insertAt(VariableRecord*& p, VariableRecord* n) {
  if (!p) {
    p = n;
    return true;
  }
  const int c = compareNames(n->name, p->name);
  if (c == 0) {
    joinChain(p, n);
    return false;
  }
  if (c < 0) return insertAt(p->left, n) && leftGrew(p);
  return insertAt(p->right, n) && rightGrew(p);
}

// The left subtree of p shrank; true while the height of p shrank too.
bool leftShrank(VariableRecord*& p) {
  switch (p->balance) {
    case -1: p->balance = 0; return true;
    case 0: p->balance = 1; return false;
    default: break;
  }
  VariableRecord* p1 = p->right;
  const int b1 = p1->balance;
  if (b1 >= 0) {
    p->right = p1->left;
    p1->left = p;
    bool shrank = b1 != 0;
    p->balance = b1 == 0 ? 1 : 0;
    p1->balance = b1 == 0 ? -1 : 0;
    p = p1;
    return shrank;
  }
  VariableRecord* p2 = p1->left;
  const int b2 = p2->balance;
  p1->left = p2->right;
  p2->right = p1;
  p->right = p2->left;
  p2->left = p;
  p->balance = b2 == 1 ? -1 : 0;
  p1->balance = b2 == -1 ? 1 : 0;
  p2->balance = 0;
  p = p2;
  return true;
}

bool rightShrank(VariableRecord*& p) {
  switch (p->balance) {
    case 1: p->balance = 0; return true;
    case 0: p->balance = -1; return false;
    default: break;
  }
  VariableRecord* p1 = p->left;
  const int b1 = p1->balance;
  if (b1 <= 0) {
    p->left = p1->right;
    p1->right = p;
    bool shrank = b1 != 0;
    p->balance = b1 == 0 ? -1 : 0;
    p1->balance = b1 == 0 ? 1 : 0;
    p = p1;
    return shrank;
  }
  VariableRecord* p2 = p1->right;
  const int b2 = p2->balance;
  p1->right = p2->left;
  p2->left = p1;
  p->left = p2->right;
  p2->right = p;
  p->balance = b2 == -1 ? 1 : 0;
  p1->balance = b2 == 1 ? -1 : 0;
  p2->balance = 0;
  p = p2;
  return true;
}

// Unlinks the largest node of the subtree r into *max.
bool removeMax(VariableRecord*& r, VariableRecord** max) {
  if (r->right) return removeMax(r->right, max) && rightShrank(r);
  *max = r;
  r = r->left;
  return true;
}

bool removeAt(VariableRecord*& p, VariableRecord* n) {
  if (!p) return false;  // not in the tree: nothing changes
  const int c = compareNames(n->name, p->name);
  if (c < 0) return removeAt(p->left, n) && leftShrank(p);
  if (c > 0) return removeAt(p->right, n) && rightShrank(p);
  if (p != n) {
    leaveChain(p, n);
    return false;
  }
  // The next older record of the name takes the place: RETURN's case.
  if (n->older) {
    replaceNode(p, n, n->older);
    return false;
  }
  if (!p->right) {
    p = p->left;
    return true;
  }
  if (!p->left) {
    p = p->right;
    return true;
  }
  // Two children: the in-order predecessor takes the node's place.
  VariableRecord* q = p;
  VariableRecord* m = nullptr;
  bool shrank = removeMax(q->left, &m);
  m->left = q->left;
  m->right = q->right;
  m->balance = q->balance;
  p = m;
  return shrank && leftShrank(p);
}

}  // namespace

// The link that holds the node of `name`, which is in the tree.
VariableRecord** NameTree::linkTo(const char* name) {
  VariableRecord** link = &root;
  while (*link) {
    const int c = compareNames(name, (*link)->name);
    if (c == 0) break;
    link = c < 0 ? &(*link)->left : &(*link)->right;
  }
  return link;
}

void NameTree::insert(VariableRecord* record) {
  record->left = record->right = record->older = nullptr;
  record->balance = 0;
  // An empty name marks a released record: the table passes such records
  // over when it releases and reuses their place, so one linked here would
  // be linked again under itself and make every walk endless.
  if (!record->name[0]) return;
  VariableRecord* const node = hintNode;
  if (node && *hintLink == node && compareNames(record->name, node->name) == 0 &&
      newer(record, node)) {
    // What the walk would find and do: the new record takes the place.
    replaceNode(*hintLink, node, record);
    record->older = node;
    hintNode = record;
    return;
  }
  insertAt(root, record);
  // A record that took the place of an older one of its name is what a
  // routine's next call swaps again.
  if (record->older) {
    VariableRecord** link = linkTo(record->name);
    if (*link == record) {
      hintLink = link;
      hintNode = record;
    }
  }
}

void NameTree::remove(VariableRecord* record) {
  if (record->name[0]) {
    VariableRecord* const older = record->older;
    if (record == hintNode && older && *hintLink == record) {
      // RETURN's case, as the walk would do it: the older record takes
      // the place again.
      replaceNode(*hintLink, record, older);
      hintNode = older;
    } else {
      if (record == hintNode) hintNode = nullptr;
      removeAt(root, record);
    }
  }
  record->left = record->right = record->older = nullptr;
  record->balance = 0;
}

VariableRecord* NameTree::findNewest(const char* name) const {
  for (VariableRecord* p = root; p;) {
    const int c = compareNames(name, p->name);
    if (c == 0) return p;
    p = c < 0 ? p->left : p->right;
  }
  return nullptr;
}

namespace {

int checkBetween(const VariableRecord* node, const VariableRecord* lo, const VariableRecord* hi) {
  if (!node) return 0;
  if ((lo && compare(lo, node) >= 0) || (hi && compare(node, hi) >= 0)) return -1;
  int hl = checkBetween(node->left, lo, node);
  int hr = checkBetween(node->right, node, hi);
  if (hl < 0 || hr < 0 || hr - hl != node->balance) return -1;
  if (hr - hl > 1 || hl - hr > 1) return -1;
  for (const VariableRecord* p = node; p->older; p = p->older)
    if (std::strcmp(p->older->name, node->name) != 0 ||
        !std::greater<const VariableRecord*>()(p, p->older))
      return -1;
  return 1 + (hl > hr ? hl : hr);
}

}  // namespace

int checkNameTree(const VariableRecord* node) { return checkBetween(node, nullptr, nullptr); }

}  // namespace quorix
