// The template merge: a text template filled once per record of a scope,
// each at-sign reference (@NAME) replaced by the value of the field or
// memory variable of that name, one output file per record. The template
// is only read and never the output; an output file is written whole and
// put in place in one rename, so none keeps a tail of its older text.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/value_type.h"
#include "core/variable_record.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/file_replace.h"
#include "db/open_files.h"
#include "db/os_error_map.h"
#include "db/path_case.h"
#include "db/scope_walk.h"
#include "db/work_area.h"
#include "statements/database_statements.h"
#include "statements/statement_support.h"
#include "statements/structure_statements.h"
#include "vm/block_value.h"
#include "vm/dispatcher.h"
#include "vm/display_text.h"
#include "vm/evaluate_block.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"

namespace quorix {
namespace {

constexpr size_t kLongestName = 14;
constexpr int kLineLimit = 65536;  // a longer line goes on as the next

bool endsName(char c) { return c == ' ' || c == ',' || c == '.' || c == ':' || c == ';'; }

bool plainName(const std::string& name) {
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0]));
}

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A field's text form: as the record holds it, Logical as Y or N, Date in
// the date format, memo and picture fields by whether they hold data.
std::string fieldTextForm(const Runtime& rt, const VariableRecord& f) {
  const std::string raw = fieldText(f);
  switch (f.type) {
    case kTypeLogical: return raw == "T" || raw == "t" || raw == "Y" || raw == "y" ? "Y" : "N";
    case kTypeDate: return dateDisplayText(rt.database, fieldDate(f));
    case kTypeMemo: return trimmed(raw).empty() || trimmed(raw) == "0" ? "note" : "NOTE";
    case kTypePicture: return trimmed(raw).empty() || trimmed(raw) == "0" ? "pict" : "PICT";
    default: return raw;
  }
}

std::string variableTextForm(const Runtime& rt, const VariableRecord& v) {
  char number[256];
  switch (v.type) {
    case kTypeCharacter:
    case kTypeMemo: return v.data ? static_cast<const char*>(v.data) : "";
    case kTypeNumeric: numericDisplayText(rt, v.value.numeric, number); return number;
    case kTypeInteger: std::snprintf(number, sizeof number, "%d", v.value.integer); return number;
    case kTypeLogical: return v.value.integer ? ".T." : ".F.";
    case kTypeDate: return dateDisplayText(rt.database, v.value.date);
    default: return {};
  }
}

// The value text of a reference, or false when the name is no field or
// memory variable.
bool referenceText(Runtime& rt, std::string name, std::string& out) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (!plainName(name)) return false;
  VariableRecord* v = findVariableByName(rt, name.c_str());
  if (!v || v->type == kTypeArray) return false;
  out = trimmed(v->area < kMemoryVarArea ? fieldTextForm(rt, *v) : variableTextForm(rt, *v));
  return true;
}

void mergeLine(Runtime& rt, const std::string& line, std::string& out) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '@') {
      out += line[i];
      continue;
    }
    size_t end = i + 1;
    while (end < line.size() && !endsName(line[end])) ++end;
    const size_t length = end - i - 1;
    std::string text;
    if (length == 0 || length > kLongestName ||
        !referenceText(rt, line.substr(i + 1, length), text)) {
      out += '@';
      continue;
    }
    out += text;
    i = end - 1;
  }
  out += "\r\n";
}

// The template's lines, read only.
std::vector<std::string> templateLines(const std::string& path) {
  const int file = fileOpen(path.c_str(), FM_READAHEAD);
  if (file < 0) raiseErrorWithText(path, lastFileError() ? lastFileError() : kErrFileNotOpened);
  struct Close {
    int file;
    ~Close() { fileClose(file); }
  } close{file};
  std::vector<std::string> lines;
  std::vector<char> buffer(kLineLimit + 1);
  for (;;) {
    setLastFileError(0);
    const int taken = fileReadLine(buffer.data(), kLineLimit, file, true);
    if (taken < 0) raiseErrorWithText(path, lastFileError());
    if (taken == 0) break;
    lines.emplace_back(buffer.data());
    if (lastFileError() == kErrEndOfFile) break;
  }
  return lines;
}

std::string outputName(Runtime& rt) {
  StackEntry e{};
  EvaluateBlock(rt, rt.regs.expressions[0].block, &e);
  BlockValue v = blockValueFromEntry(e);
  if (v.type != kTypeCharacter) raiseError(kErrTypeNotAcceptedOrNoTarget);
  std::string name = trimmed(v.text);
  if (name.empty()) raiseError(kErrInvalidFileName);
  // An existing file is written over in whatever case it is spelt.
  return resolvePathCase(name);
}

// The template's name is in the second file name register, the output
// name's expression first in the expression list, the scope in the scope
// registers.
int opTemplateMerge(Runtime& rt) {
  WorkArea& w = clauseTable(rt);
  if (!rt.regs.expressions[0].block) raiseError(kErrOperandMissingOrWrongKind);
  const std::string templatePath = resolvePathCase(rt.regs.fileName2);
  ScopeWalk walk;
  walk.scope = rt.regs.wordRegister;
  walk.count = rt.regs.numberA < 0 ? 0 : static_cast<uint32_t>(rt.regs.numberA);
  walk.forCondition = copyBlock(rt.regs.pending);
  walk.whileCondition = copyBlock(rt.regs.pending2);
  int r = firstInScope(w, walk);
  while (r == 0) {
    const std::vector<std::string> lines = templateLines(templatePath);
    const std::string name = outputName(rt);
    if (isSameFile(name, templatePath)) raiseErrorWithText(name, kErrFileNotOpenedOrCreated);
    std::string text;
    for (const std::string& line : lines) mergeLine(rt, line, text);
    if (int err = replaceFileContents(name, text.data(), text.size()))
      raiseErrorWithText(name, openErrorNumber(err));
    r = nextInScope(w, walk);
  }
  if (r != kErrEndOfFile) raiseOnError(w, r);
  return 0;
}

}  // namespace

void registerTemplateMerge() { setStatementHandler(kStmtTemplateMerge, opTemplateMerge); }

}  // namespace quorix
