// Global atoms: strings shared with other programs by number (DDE names).
// Case-insensitive, reference-counted, numbered from 0xC000.
#pragma once
#include <cstdint>
#include <string>

namespace quorix::platform {

using Atom = uint16_t;  // 0 is no atom

Atom addAtom(const std::string& name);
Atom findAtom(const std::string& name);
// Drops one reference; the atom goes when none is left. Returns 0 on success,
// else the atom.
Atom deleteAtom(Atom atom);
// The atom's text, or empty for an unknown atom.
std::string atomName(Atom atom);

}  // namespace quorix::platform
