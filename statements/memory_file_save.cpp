// SAVE TO file [ALL LIKE | EXCEPT skeleton] (opcode 102).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/dates.h"
#include "core/paths.h"
#include "core/statement_options.h"
#include "core/value_type.h"
#include "db/file_layer.h"
#include "statements/memory_file.h"
#include "statements/variables_memory_statements.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"
#include "vm/variables_table.h"

namespace quorix {
namespace {

// The value bytes of a savable variable: exactly width bytes of text (the
// picture data for a Picture).
std::string valueBytes(Runtime& rt, const VariableRecord& v) {
  char text[256];
  switch (v.type) {
    case kTypeInteger:
      std::snprintf(text, sizeof text, "%17d", v.value.integer);
      return std::string(text, kMemIntegerWidth);
    case kTypeLogical:
      // ".T." cut to the width of 1 would read back as false.
      return v.value.integer ? "T" : "F";
    case kTypeDate: {
      // The display text depends on SET DATE and SET CENTURY (and with the
      // century it no longer fits the width); the digits do not.
      if (v.value.date == 0) return std::string(kMemDateWidth, ' ');
      CalendarDate d = dateToYMD(v.value.date);
      std::snprintf(text, sizeof text, "%04d%02d%02d", d.year % 10000, d.month, d.day);
      return std::string(text, kMemDateWidth);
    }
    case kTypeNumeric: {
      variableDisplayText(rt, v, text);
      std::string shown(text);
      if (shown.find('*') != std::string::npos || shown.size() != kMemNumericWidth) {
        // Too wide for its decimals: the exponent form keeps the value.
        std::snprintf(text, sizeof text, "%17.10g", v.value.numeric);
        shown = text;
        if (shown.size() != kMemNumericWidth) shown.resize(kMemNumericWidth, ' ');
      }
      return shown;
    }
    case kTypeCharacter: {
      std::string s(variableText(&v));
      s.resize(v.width, ' ');
      return s;
    }
    case kTypePicture:
      return v.picture ? std::string(static_cast<const char*>(v.picture), v.value.pictureSize)
                       : std::string();
    default: return {};
  }
}

bool writeAll(int file, const void* bytes, size_t n) {
  return n == 0 || fileWrite(file, bytes, static_cast<long>(n)) == static_cast<long>(n);
}

}  // namespace

int saveStatement(Runtime& rt) {
  char skeleton[kTextRegisterMax] = {};
  const ReleaseSelection selection = popSelection(rt, skeleton);
  std::string path = resolveCaseInsensitive(rt.regs.fileName);
  const int file = fileCreateWithDefault(path, FM_READWRITE);
  if (file < 0) return 0;  // a file that cannot be made: nothing is saved
  // Write failures end the file where they happen.
  bool ok = writeAll(file, kMemoryFileSignature, sizeof kMemoryFileSignature);
  const VariableTable& t = rt.variables;
  // Only memory variables have records to save.
  const bool memoryArea = rt.regs.variableArea == kMemoryVarArea;
  for (int i = 0; ok && memoryArea && i < t.count; ++i) {
    const VariableRecord& v = t.records[static_cast<size_t>(i)];
    if (!v.name[0] || !isSavableType(v.type)) continue;
    if (selection != ReleaseSelection::kAll &&
        (selection == ReleaseSelection::kLike) != matchSkeleton(skeleton, v.name))
      continue;
    uint8_t record[kVariableRecordDiskSize];
    encodeMemoryRecord(v, record);
    const std::string value = valueBytes(rt, v);
    ok = writeAll(file, record, sizeof record) && writeAll(file, value.data(), value.size());
  }
  if (ok) {
    const uint8_t end[kMemoryEndEntryBytes] = {0, 0};
    writeAll(file, end, sizeof end);
  }
  fileClose(file);
  return 0;
}

}  // namespace quorix
