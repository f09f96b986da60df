/*
 * Keeps one table for the whole process that maps 16-bit numbers to names and counts the
 * references to each. Adding a name that differs only in case, such as SALES after Sales, returns
 * the same number, keeps the first spelling and needs one more deleteAtom before the entry goes.
 */
#include "platform/atoms.h"

#include <cctype>
#include <map>

namespace quorix::platform {
namespace {

constexpr Atom kFirstAtom = 0xC000;

struct AtomEntry {
  std::string name;
  int references = 0;
};

std::map<Atom, AtomEntry>& atomTable() {
  static std::map<Atom, AtomEntry> table;
  return table;
}

bool sameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

Atom findAtom(const std::string& name) {
  for (const auto& [atom, entry] : atomTable())
    if (sameName(entry.name, name)) return atom;
  return 0;
}

Atom addAtom(const std::string& name) {
  if (name.empty()) return 0;
  if (Atom atom = findAtom(name)) {
    ++atomTable()[atom].references;
    return atom;
  }
  Atom atom = kFirstAtom;
  while (atomTable().count(atom)) {
    // Tested before the increment, because a 16-bit Atom would wrap from 0xFFFF to 0, the value
    // for no atom.
    if (atom == 0xFFFF) return 0;  // table full
    ++atom;
  }
  atomTable()[atom] = AtomEntry{name, 1};
  return atom;
}

Atom deleteAtom(Atom atom) {
  auto it = atomTable().find(atom);
  if (it == atomTable().end()) return atom;
  if (--it->second.references <= 0) atomTable().erase(it);
  return 0;
}

std::string atomName(Atom atom) {
  auto it = atomTable().find(atom);
  return it == atomTable().end() ? std::string() : it->second.name;
}

}  // namespace quorix::platform
