// The items a one-statement source compiles to, as the listing names them.
#pragma once
#include <ostream>
#include <string>

namespace quorix::test {

// A source statement and the items it must compile to.
struct Encoding {
  const char* source;
  const char* items;
};

inline void PrintTo(const Encoding& e, std::ostream* os) { *os << e.source; }

// The items of the statements on line 1 of `source` after the module name,
// " | " between statements, without the implicit RETURN; "" when the
// source does not compile (the diagnostics say why).
std::string itemsOf(const std::string& source, std::string& diagnostics);

}  // namespace quorix::test
