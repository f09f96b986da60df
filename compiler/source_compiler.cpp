/*
 * Turns source text into program bytes and appends its messages to the caller's diagnostics.
 * compileSource handles a single text. compileSourceForRun starts from a file, then goes depth
 * first through the sources of the programs it runs, giving their bytes to the loader and only the
 * first program's to the caller. One set of paths is shared by the whole descent, and an error
 * anywhere makes the result false.
 */
#include "compiler/source_compiler.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>

#include "compiler/compilation.h"
#include "compiler/procedure_files.h"
#include "compiler/raised_errors.h"
#include "compiler/routine_scan.h"
#include "compiler/statement_rules.h"
#include "core/paths.h"
#include "vm/loader.h"

namespace quorix {
namespace {

// The slash is kept so a name can be added directly: "a/b.prg" gives "a/", and a bare "b.prg"
// gives an empty string.
std::string directoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Statement rules take the line they compile from the compilation; the
// main code's entry needs one even in an empty file.
const LogicalLine& firstLine(const SourceText& source) {
  // Static because a reference to it is returned and must outlive the call.
  static const LogicalLine empty{"", {{1, 1}}};
  return source.statements().empty() ? empty : source.statements().front();
}

bool compileText(const std::string& text, const std::string& fileName,
                 std::vector<uint8_t>& program, std::string& diagnostics,
                 std::vector<std::string>* programFiles) {
  const RaisedErrorScope raisedErrors;
  const SourceText source(text);
  // Error reports name the main code after its file, in full.
  std::string module = fileBaseName(fileName);
  for (char& c : module) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (module.empty()) module = "MAIN";
  Compilation cx(fileName, source, module);
  collectRoutines(cx, source);
  const ProcedureFiles procedures = collectProcedureFiles(cx, source, fileName);
  cx.begin(firstLine(source));
  beginModule(cx, module);
  for (const LogicalLine& line : source.statements()) compileLine(cx, line);
  compileProcedureFiles(cx, procedures);
  closeOpenBlocks(cx);
  endModule(cx);
  cx.program.endProgram();
  for (const auto& [name, r] : cx.routines) cx.program.addProcedure(name, r.label, r.kind);
  // With errors so far, program is left untouched. finish can itself lead to an error, so the
  // count is read again for the result.
  if (cx.diagnostics.errors() == 0) {
    std::string why;
    if (!cx.program.finish(program, why)) cx.diagnostics.fileError(why);
  }
  diagnostics += cx.diagnostics.text();
  if (programFiles) *programFiles = cx.programFiles;
  return cx.diagnostics.errors() == 0;
}

// Compiles `path` and, through the loader's in-memory programs, the
// source files of the program files it runs.
bool compileTree(const std::string& path, std::vector<uint8_t>& program, std::string& diagnostics,
                 std::set<std::string>& seen) {
  std::string text;
  if (!readFile(path, text)) {
    diagnostics += path + ": error: cannot read the file\n";
    return false;
  }
  std::vector<std::string> programFiles;
  // A failure here does not end the work: the programs it names are still compiled, so their
  // messages are gathered too.
  bool ok = compileText(text, path, program, diagnostics, &programFiles);
  const std::string dir = directoryOf(path);
  for (const std::string& name : programFiles) {
    std::string fstPath = dir + name + ".fst";
    // The path is marked before compiling, so two programs that run each other come to an end: A
    // compiles B, and B finds A already in the set.
    if (!seen.insert(programFilePath(fstPath)).second) continue;
    std::string source = resolveCaseInsensitive(dir + name + ".prg");
    if (!fileExists(source)) continue;
    std::vector<uint8_t> bytes;
    // A failure below a program also withholds that program's own bytes from the loader.
    if (!compileTree(source, bytes, diagnostics, seen)) {
      ok = false;
      continue;
    }
    provideProgramBytes(fstPath, std::move(bytes));
  }
  return ok;
}

}  // namespace

bool compileSource(const std::string& text, const std::string& fileName,
                   std::vector<uint8_t>& program, std::string& diagnostics) {
  return compileText(text, fileName, program, diagnostics, nullptr);
}

bool compileSourceForRun(const std::string& path, std::vector<uint8_t>& program,
                         std::string& diagnostics) {
  // The starting program is entered first, or a program that runs it would compile it again.
  std::set<std::string> seen{programFilePath(directoryOf(path) + fileBaseName(path) + ".fst")};
  return compileTree(path, program, diagnostics, seen);
}

}  // namespace quorix
