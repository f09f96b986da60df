// Field entries from tables and structure tables.
#include "db/table_structure.h"

#include <cctype>
#include <cstdlib>
#include <set>

#include "core/error_numbers.h"
#include "core/value_type.h"
#include "db/table_header.h"

namespace quorix {
namespace {

// Strips blanks only, not tabs; a text of blanks alone becomes empty.
std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Takes exactly the field's width, because in the record buffer a field runs straight into the
// next one with no closing zero.
std::string fieldBytes(const VariableRecord& f) {
  return std::string(static_cast<const char*>(f.data), f.width);
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// One to ten characters, a letter first, then letters, digits or underscores: "QTY_2" passes,
// "2QTY" and "A-B" do not.
bool validName(const std::string& name) {
  if (name.empty() || name.size() > 10 || !std::isalpha(static_cast<unsigned char>(name[0])))
    return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// The number a row's width or decimals field holds (a Character field
// may hold it as text too); -1 when it holds no whole number.
int rowNumber(const VariableRecord& f) {
  const std::string text = trimmed(fieldBytes(f));
  // A blank field counts as 0. That suits decimals, while as a width it is refused by
  // checkFieldSpec unless the type fixes the width.
  if (text.empty()) return 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Text left over after the number, as in "12X", gives -1. The upper limit keeps the conversion
  // to int in range.
  if (*end != 0 || value < 0 || value > 100000) return -1;
  return static_cast<int>(value);
}

}  // namespace

char fieldTypeLetter(uint8_t valueType) {
  switch (valueType) {
    case kTypeLogical: return 'L';
    case kTypeDate: return 'D';
    case kTypeMemo: return 'M';
    case kTypePicture: return 'P';
    case kTypeCharacter: return 'C';
    default: return 'N';
  }
}

std::vector<FieldSpec> fieldSpecsOf(const WorkArea& w) {
  std::vector<FieldSpec> specs;
  for (const VariableRecord& f : w.fields)
    specs.push_back({f.name, fieldTypeLetter(f.type), f.width, f.decimals});
  return specs;
}

int chosenFieldSpecs(const WorkArea& w, const std::string& list, std::vector<FieldSpec>& out) {
  out.clear();
  const std::vector<FieldSpec> all = fieldSpecsOf(w);
  size_t at = 0;
  // The test includes list.size() so that the piece after the last comma is looked up too. An
  // empty list or a closing comma thus yields an empty name, which fails unless a field has it. A
  // name given twice is put out twice, and on failure `out` keeps the fields found so far.
  while (at <= list.size()) {
    size_t comma = list.find(',', at);
    if (comma == std::string::npos) comma = list.size();
    const std::string name = upper(trimmed(list.substr(at, comma - at)));
    at = comma + 1;
    bool found = false;
    for (const FieldSpec& s : all)
      if (s.name == name) {
        out.push_back(s);
        found = true;
      }
    if (!found) return kErrInvalidFieldName;
  }
  return 0;
}

// Changes `spec` as it checks: the letter is raised to upper case and fixed widths are filled in.
// The name is not raised, so callers that need upper case do that first.
int checkFieldSpec(FieldSpec& spec) {
  spec.typeLetter = static_cast<char>(std::toupper(static_cast<unsigned char>(spec.typeLetter)));
  if (!validName(spec.name)) return kErrInvalidFieldName;
  switch (spec.typeLetter) {
    case 'L': spec.width = 1; break;
    case 'D': spec.width = 8; break;
    case 'M':
    case 'P': spec.width = 10; break;
    case 'C':
    case 'N': break;
    default: return kErrInvalidFieldType;
  }
  // Cleared before the range test, so a meaningless decimals entry on a field that is not Numeric
  // does no harm.
  if (spec.typeLetter != 'N') spec.decimals = 0;
  if (spec.width < 1 || spec.width > kMaxFieldWidth || spec.decimals < 0 ||
      !numericDecimalsFit(spec.typeLetter, spec.width, spec.decimals))
    return kErrInvalidFieldWidth;
  return 0;
}

// Takes name, type, width and decimals from the first four fields by position, whatever they are
// called. A table without records gives 0 and an empty list, which createTable refuses.
int specsFromStructureTable(WorkArea& s, std::vector<FieldSpec>& out, std::string& badRow) {
  out.clear();
  if (s.fieldCount() < 4) return kErrWrongTypeOrWidth;
  std::set<std::string> names;
  int sum = 0;
  for (int r = goTop(s); r != kErrEndOfFile; r = skipForward(s)) {
    if (r != 0) return r;
    FieldSpec spec;
    spec.name = upper(trimmed(fieldBytes(s.fields[0]).substr(0, 10)));
    const std::string type = fieldBytes(s.fields[1]);
    spec.typeLetter = type.empty() ? ' ' : type[0];
    spec.width = rowNumber(s.fields[2]);
    spec.decimals = rowNumber(s.fields[3]);
    // Set before the row is checked, so it already describes the row when an error returns. It is
    // cleared only once every row has passed, and a record that is too wide as a whole names no
    // row.
    badRow = "record " + std::to_string(s.recordNumber) + ": " + spec.name;
    int err = checkFieldSpec(spec);
    // Repeated names are caught here because checkFieldSpec sees one row at a time. Names are
    // already in upper case, so "Qty" and "QTY" clash.
    if (err == 0 && !names.insert(spec.name).second) err = kErrInvalidFieldName;
    if (err) return err;
    sum += spec.width;
    out.push_back(spec);
    if (out.size() > static_cast<size_t>(kMaxFields)) return kErrTooManyFields;
  }
  badRow.clear();
  if (sum > kMaxRecordWidth) return kErrRecordTooLong;
  return 0;
}

}  // namespace quorix
