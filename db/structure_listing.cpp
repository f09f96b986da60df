#include "db/structure_listing.h"

#include <cstdio>

#include "core/value_type.h"
#include "db/day_number.h"
#include "db/field_text.h"
#include "db/work_area.h"

namespace quorix {

namespace {
// The printed type names of field types.
const char* fieldTypeName(uint8_t type) {
  switch (type) {
    case kTypeCharacter: return "Character";
    case kTypeNumeric: return "Numeric";
    case kTypeLogical: return "Logical";
    case kTypeDate: return "Date";
    case kTypeMemo: return "Memo";
    case kTypePicture: return "Picture";
    default: return "Not Init";
  }
}
}  // namespace

std::vector<std::string> structureListing(const WorkArea& w) {
  std::vector<std::string> out;
  char line[160];
  out.push_back("\r\nStructure for database: " + w.fileName);
  std::snprintf(line, sizeof line, "\r\nNumber of Data Records: %ld",
                static_cast<long>(w.recordCount) + (w.appendPending ? 1 : 0));
  out.push_back(line);
  // The year byte counts from 1900; read as a year of its own it would
  // show as year 126 with the century on.
  int32_t updated = dayNumberFromYmd(1900 + w.updateYear, w.updateMonth, w.updateDay);
  out.push_back("\r\nDate of last update: " +
                dateDisplayText(*w.database, updated < 0 ? 0 : updated));
  out.push_back("\nField   Field Name  Type            Width   Dec");
  int number = 0;
  for (const auto& f : w.fields) {
    std::snprintf(line, sizeof line, "\r\n%-6d  %-11s %-10s   %8d  %4d", ++number, f.name,
                  fieldTypeName(f.type), f.width, f.decimals);
    out.push_back(line);
  }
  std::snprintf(line, sizeof line, "\r\n**Total**                            %4d\n",
                w.recordWidth + 1);
  out.push_back(line);
  return out;
}

}  // namespace quorix
