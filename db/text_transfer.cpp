/*
 * Turns records into lines of text and back. Export walks the records in scope, builds a line from
 * the current record and writes it with CR LF; import appends a blank record for a line read and
 * fills its fields in sequence. Both directions share the field selection, in which an empty list
 * stands for the table's own field order. An error ends either loop, and import does not take back
 * the records it has already appended.
 */
#include "db/text_transfer.h"

#include <cctype>
#include <cstring>

#include "core/error_numbers.h"
#include "core/value_type.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/progress.h"

namespace quorix {

namespace {

// The limit given for one read; the buffer has one byte more for the terminator.
constexpr int kLineMax = 4384;

bool isEightDigits(const std::string& s) {
  if (s.size() != 8) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string trimmedRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string trimmedLeft(const std::string& s) {
  size_t i = s.find_first_not_of(' ');
  return i == std::string::npos ? std::string() : s.substr(i);
}

// The field's text form: Logical as Y or N, memo fields by whether they
// hold data; in fixed columns every text takes the field's width.
std::string fieldTextForm(const VariableRecord& f, TextLayout layout) {
  std::string text;
  switch (f.type) {
    case kTypeLogical: text = fieldLogical(f) ? "Y" : "N"; break;
    case kTypeMemo: text = fieldBlockNumber(f) ? "NOTE" : "note"; break;
    case kTypePicture: text = fieldBlockNumber(f) ? "PICT" : "pict"; break;
    default: return fieldText(f);
  }
  // Pads the markers set above, so that NOTE in a field of width 10 gains six spaces; texts from
  // fieldText have already been returned unchanged.
  if (layout == TextLayout::kSdf) text.resize(f.width, ' ');
  return text;
}

int storeText(WorkArea& w, VariableRecord& f, const std::string& text) {
  // The text holds only a marker for these fields, so their column is consumed but nothing is
  // stored.
  if (f.type == kTypeMemo || f.type == kTypePicture) return 0;
  if (f.type == kTypeDate) {
    // Eight digits are already the stored form and are copied straight into the record buffer.
    // This path bypasses storeFieldValue, so it must set the changed flag itself.
    if (isEightDigits(text)) {
      std::memcpy(f.data, text.data(), 8);
      w.changeFlags |= kRecordChanged;
      return 0;
    }
    // A blank date leaves the field as it is; other text goes on to storeFieldValue as a Character
    // value.
    if (trimmedLeft(text).empty()) return 0;
  }
  BlockValue v;
  v.type = kTypeCharacter;
  v.text = f.type == kTypeNumeric ? trimmedLeft(text) : text;
  return storeFieldValue(w, f, v);
}

}  // namespace

std::string recordLine(WorkArea& w, const std::vector<int>& fields, TextLayout layout,
                       char delimiter) {
  std::string line;
  const size_t count = fields.empty() ? w.fields.size() : fields.size();
  for (size_t i = 0; i < count; ++i) {
    const VariableRecord& f = w.fields[fields.empty() ? i : static_cast<size_t>(fields[i])];
    std::string text = fieldTextForm(f, layout);
    if (layout == TextLayout::kDelimited) {
      if (i > 0) line += ',';
      // Only Character and Date texts get delimiters, and their trailing spaces go first: Ann
      // padded to width 10 is written as three letters between two delimiters.
      if (f.type == kTypeCharacter || f.type == kTypeDate) {
        line += delimiter;
        line += trimmedRight(text);
        line += delimiter;
        continue;
      }
      if (f.type == kTypeNumeric) text = trimmedLeft(text);
    }
    line += text;
  }
  return line;
}

int fillRecordFromLine(WorkArea& w, const std::string& line, TextLayout layout,
                       const std::vector<int>& fields) {
  if (line.size() < 2) return 0;
  size_t at = 0;
  const size_t count = fields.empty() ? w.fields.size() : fields.size();
  for (size_t i = 0; i < count; ++i) {
    VariableRecord& f = w.fields[fields.empty() ? i : static_cast<size_t>(fields[i])];
    // When the line runs out, the remaining fields keep what they hold.
    if (at >= line.size()) break;
    std::string text;
    if (layout == TextLayout::kSdf) {
      text = line.substr(at, f.width);
      at += text.size();
    } else if (line[at] == '"' || line[at] == '\'') {
      // For the line "Ann",7 the closing quote is at 4, the text is Ann and reading resumes at 6,
      // after the comma. Commas between the quotes belong to the text. With no closing quote, the
      // rest of the line is taken.
      size_t close = line.find(line[at], at + 1);
      if (close == std::string::npos) close = line.size();
      text = line.substr(at + 1, close - at - 1);
      at = close + 1;
      if (at < line.size() && line[at] == ',') ++at;
    } else {
      size_t comma = line.find(',', at);
      if (comma == std::string::npos) comma = line.size();
      text = line.substr(at, comma - at);
      at = comma + 1;
    }
    if (int err = storeText(w, f, text)) return err;
  }
  return 0;
}

int exportRecords(WorkArea& w, ScopeWalk& walk, const std::string& path,
                  const std::vector<int>& fields, TextLayout layout, char delimiter) {
  int file = fileCreate(path.c_str(), FM_READWRITE | FM_WRITEBEHIND);
  if (file < 0) return kErrFileNotOpenedOrCreated;
  ProgressTicker progress(w.recordCount);
  int r = firstInScope(w, walk);
  while (r == 0) {
    std::string line = recordLine(w, fields, layout, delimiter);
    line += "\r\n";
    if (fileWrite(file, line.data(), static_cast<long>(line.size())) !=
        static_cast<long>(line.size())) {
      // A short write may leave no error code; the general write error then keeps the failure from
      // being returned as 0.
      r = lastFileError() ? lastFileError() : kErrFileWriteError;
      break;
    }
    progress.tick();
    r = nextInScope(w, walk);
  }
  const int closed = fileClose(file);
  // End of file is how a complete walk ends, and only then does the result of the close count. Any
  // other code from the walk or a write takes precedence, though the file has been closed by then
  // too.
  if (r != kErrEndOfFile) return r;
  return closed;
}

int importRecords(WorkArea& w, const std::string& path, TextLayout layout,
                  const std::vector<int>& fields) {
  // A failed flush returns before the file is opened or a record appended.
  if (int err = flushRecord(w, false)) return err;
  int file = fileOpen(path.c_str(), FM_READAHEAD);
  if (file < 0) return kErrFileNotOpenedOrCreated;
  std::vector<char> buffer(kLineMax + 1);
  ProgressTicker progress(0);
  int result = 0;
  for (;;) {
    // The count is of the bytes taken, line end included: 0 only at the
    // end of the data.
    const int taken = fileReadLine(buffer.data(), kLineMax, file, true);
    if (taken < 0) result = lastFileError();
    if (taken <= 0) break;
    // The append must come first, because filling writes into the fields of the current record. If
    // filling then fails, the new record is not cancelled here.
    if ((result = appendBlank(w))) break;
    if ((result = fillRecordFromLine(w, std::string(buffer.data()), layout, fields))) break;
    progress.tick();
  }
  fileClose(file);
  return result;
}

}  // namespace quorix
