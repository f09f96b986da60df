// Opens arbitrary bytes as a table and its memo file and walks every
// record, reading every field and memo. Input: a 16-bit little-endian
// length of the table bytes, the table bytes, then the memo bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/value_settings.h"
#include "core/value_type.h"
#include "db/database.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/memo_text.h"
#include "db/work_area.h"

namespace {

std::string scratchDir() {
  char templ[] = "/tmp/quorix-fuzz-XXXXXX";
  const char* dir = mkdtemp(templ);
  return dir ? dir : "/tmp";
}

void writeBytes(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quorix;
  static const std::string dir = scratchDir();
  static const std::string table = dir + "/F.DBF";
  static const std::string memo = dir + "/F.DBT";
  static const ValueSettings values;
  static Database db(values);
  if (size < 2) return 0;
  size_t tableSize = data[0] | static_cast<size_t>(data[1]) << 8;
  if (tableSize > size - 2) tableSize = size - 2;
  writeBytes(table, data + 2, tableSize);
  writeBytes(memo, data + 2 + tableSize, size - 2 - tableSize);
  fileTableInit(20);
  if (openTable(db, 0, table) != 0) return 0;
  WorkArea& w = *db.areas[0];
  int steps = 0;
  for (int r = goTop(w); r == 0 && steps < 512; r = skip(w, 1), ++steps) {
    for (auto& f : w.fields) {
      loadFieldValue(f);
      if (f.type == kTypeMemo) {
        std::string text;
        memoValue(w, f, text);
      } else if (f.type == kTypePicture) {
        std::string picture;
        pictureValue(w, f, picture);
      }
    }
  }
  goBottom(w);
  skip(w, -3);
  closeTable(db, 0);
  return 0;
}
