// REPORT FORM name [scope] [TO PRINTER | TO FILE file] [HEADING text]
// [NOEJECT] [PLAIN] [SUMMARY] and LABEL FORM name [scope] [TO PRINTER | TO
// FILE file]. A name written in the program is NAME.FRM (NAME.LBL) beside
// the source file being compiled; a name given by &variable or an
// expression is only known when the program runs, so every form of that
// kind beside the source goes into the program.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "compiler/expression_compiler.h"
#include "compiler/form_records.h"
#include "compiler/form_rules.h"
#include "compiler/rule_helpers.h"
#include "compiler/scope_clauses.h"
#include "compiler/text_operands.h"
#include "core/form_layout.h"
#include "core/paths.h"
#include "core/statement_options.h"
#include "language/keyword_codes.h"

namespace quorix {

namespace {

struct FormKind {
  int kind;
  const char* statement;  // for messages
  const char* extension;  // upper case, with the dot
};

constexpr FormKind kReport{kFormKindReport, "REPORT FORM", ".FRM"};
constexpr FormKind kLabel{kFormKindLabel, "LABEL FORM", ".LBL"};

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string sourceDirectory(const Compilation& cx) {
  const std::string file = static_cast<size_t>(cx.file) < cx.fileNames.size()
                               ? cx.fileNames[static_cast<size_t>(cx.file)]
                               : "";
  const size_t slash = file.find_last_of('/');
  return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// Compiles the form file at `path` into the program as `name`.
void addFormFile(Compilation& cx, size_t at, const FormKind& k, const std::string& name,
                 const std::string& path) {
  if (cx.program.hasForm(name, k.kind)) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) cx.fail(at, "the form file " + path + " cannot be read");
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  std::vector<uint8_t> record;
  bool ok;
  if (k.kind == kFormKindReport) {
    ReportFormSource source;
    ReportFormImage form;
    ok = readReportFormSource(bytes, source, why) && compileReportFormSource(cx, source, form, why);
    if (ok) record = reportRecordBytes(form);
  } else {
    LabelFormSource source;
    LabelFormImage form;
    ok = readLabelFormSource(bytes, source, why) && compileLabelFormSource(cx, source, form, why);
    if (ok) record = labelRecordBytes(form);
  }
  if (!ok) cx.fail(at, path + ": " + why);
  if (!cx.program.addForm(name, k.kind, record))
    cx.fail(at, path + ": the form does not fit in the program's constant pool");
}

// Every form of the kind beside the source, by its base name.
void addEveryForm(Compilation& cx, size_t at, const FormKind& k) {
  const std::string dir = sourceDirectory(cx);
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.empty() ? "." : dir, error))
    if (entry.is_regular_file() && upper(entry.path().extension().string()) == k.extension)
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& p : files) addFormFile(cx, at, k, upper(p.stem().string()), p.string());
}

// The form's name: pushed as text, and its form compiled in.
void formName(Compilation& cx, Lexer& lexer, const FormKind& k, Code& out) {
  const std::string& text = cx.line().text;
  size_t at = lexer.resume();
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  const char first = at < text.size() ? text[at] : 0;
  if (first == '&') {
    lexer.reset(at + 1);
    compileExpression(cx, lexer, out);
    addEveryForm(cx, at, k);
    return;
  }
  if (first == '(' || first == '"' || first == '\'' || first == '[') {
    compileTextOperand(cx, lexer, out, "a form name");
    addEveryForm(cx, at, k);
    return;
  }
  size_t end = at;
  while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '|') ++end;
  if (end == at) cx.fail(at, std::string("expected a form name after ") + k.statement);
  std::string written = text.substr(at, end - at);
  lexer.reset(end);
  // NAME, NAME.FRM or a path: the form is named by its base name.
  const size_t slash = written.find_last_of('/');
  std::string base = slash == std::string::npos ? written : written.substr(slash + 1);
  const size_t dot = base.find('.');
  std::string path = written;
  if (dot == std::string::npos)
    path += k.extension;
  else
    base = base.substr(0, dot);
  const std::string name = upper(base);
  if (path[0] != '/') path = sourceDirectory(cx) + path;
  path = resolveCaseInsensitive(path);
  if (!fileExists(path)) cx.fail(at, "the form file " + path + " does not exist");
  addFormFile(cx, at, k, name, path);
  out.op(kOpStr, cx.program.string(name));
}

void compileForm(Compilation& cx, Lexer& lexer, const FormKind& k) {
  expectClause(cx, lexer, kClauseForm, "FORM", k.kind == kFormKindReport ? "REPORT" : "LABEL");
  Code name;
  formName(cx, lexer, k, name);
  ScopeClauses s;
  Code heading, file;
  int options = 0;
  for (;;) {
    if (compileScopeClause(cx, lexer, s)) continue;
    const size_t at = lexer.resume();
    auto once = [&](int bit, const char* word) {
      if (options & bit) cx.fail(at, std::string(word) + " is given twice");
      options |= bit;
    };
    if (cx.clause(lexer, kClauseTo)) {
      if (options & (kFormToPrinter | kFormToFile)) cx.fail(at, "TO is given twice");
      if (cx.clause(lexer, kClausePrinter)) {
        options |= kFormToPrinter;
      } else if (cx.clause(lexer, kClauseFile)) {
        options |= kFormToFile;
        compileTextOperand(cx, lexer, file, "a file name");
        file.op(kClFileTxt);
      } else {
        cx.next(lexer, kContextClause);
        cx.fail(lexer.start(), "expected PRINTER or FILE after TO before " + cx.describe(lexer));
      }
      continue;
    }
    if (k.kind == kFormKindReport) {
      if (cx.clause(lexer, kClauseHeading)) {
        once(kFormHeading, "HEADING");
        compileExpression(cx, lexer, heading);
        heading.op(kClText1);
        continue;
      }
      if (cx.clause(lexer, kClauseNoeject)) {
        once(kFormNoEject, "NOEJECT");
        continue;
      }
      if (cx.clause(lexer, kClausePlain)) {
        once(kFormPlain, "PLAIN");
        continue;
      }
      if (cx.clause(lexer, kClauseSummary)) {
        once(kFormSummary, "SUMMARY");
        continue;
      }
    }
    break;
  }
  cx.expectEnd(lexer);
  Code code;
  if (s.scope < 0 && !s.hasWhile) s.scope = kScopeAll;
  emitScope(cx, s, code);
  // Text registers are not kept across a user function in an expression:
  // each is filled right after its own operand, the name last.
  code.append(heading);
  code.append(file);
  code.append(name);
  code.op(kClText2);
  code.op(kOpOption1, options);
  code.op(k.kind == kFormKindReport ? kStmtReportForm : kStmtLabelForm);
  cx.emit(code);
}

}  // namespace

void compileReportForm(Compilation& cx, Lexer& lexer) { compileForm(cx, lexer, kReport); }
void compileLabelForm(Compilation& cx, Lexer& lexer) { compileForm(cx, lexer, kLabel); }

}  // namespace quorix
