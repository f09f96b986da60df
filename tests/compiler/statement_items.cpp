#include "tests/compiler/statement_items.h"

#include <sstream>
#include <vector>

#include "compiler/listing.h"
#include "compiler/source_compiler.h"

namespace quorix::test {

std::string itemsOf(const std::string& source, std::string& diagnostics) {
  std::vector<uint8_t> program;
  if (!compileSource(source + "\n", "t.prg", program, diagnostics)) return "";
  std::string listing;
  if (!printListing(program, listing)) return "";
  std::istringstream lines(listing);
  std::string line, items;
  const std::string prefix = "  CL_LINE 1 ";
  for (bool module = true; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) != 0) continue;
    if (module) {
      module = false;  // the module name comes first
      continue;
    }
    const std::string statement = line.substr(prefix.size());
    if (statement == "STMT 78") continue;  // the implicit RETURN
    if (!items.empty()) items += " | ";
    items += statement;
  }
  return items;
}

}  // namespace quorix::test
