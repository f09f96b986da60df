/*
 * Turns the bytes of a compiled program into a ProgramImage and makes it the running program. The
 * bytes come from a list held in memory or else from disk; parse checks them and fills the image,
 * and installProgram puts it in place. Starting a sub-program saves the caller's path, variable
 * marks and return point in a chain frame; returning loads the caller again by that path and goes
 * on at the return point. In both directions the new image is loaded before the running one is
 * given up, so a failed load changes nothing.
 */
#include "vm/loader.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <ios>
#include <iterator>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/paths.h"
#include "vm/call_stack.h"
#include "vm/dispatcher.h"
#include "vm/machine_hooks.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"
#include "vm/variables_compaction.h"
#include "vm/work_area_seam.h"

namespace quorix {

namespace {

// Shorter files are refused before a header field is read.
constexpr int kHeaderSize = 32;
// Name offset at byte 0, flags at 2, area at 4, extra at 6 and alias offset at 8.
constexpr int kSymbolEntrySize = 10;
constexpr int kProcedureEntrySize = 6;
constexpr size_t kPathMax = 255;  // Linux paths outgrow the original 49

// Why loadProgramFile found no program in a file, before its checks run;
// any other reason is a check that the bytes failed.
constexpr const char* kPathTooLong = "path too long";
// loadFailureMessage tells these reasons from a failed check by their text, so no check in parse
// may use the same wording.
constexpr const char* kCannotOpen = "cannot open";
constexpr const char* kCannotRead = "cannot read";

// Low byte first: the bytes 0x34 0x12 give 0x1234. The position is not checked here; the caller
// must know that both bytes exist.
uint16_t u16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  return u16(b, at) | (static_cast<uint32_t>(u16(b, at + 2)) << 16);
}

bool fail(std::string* why, const char* reason) {
  if (why) *why = reason;
  return false;
}

// A pool offset must leave room for its NUL inside the pool; the guard NUL
// after the pool makes every in-bounds offset terminate.
bool poolOffsetValid(const ProgramImage& image, uint16_t offset) {
  // The last byte of the pool is the guard NUL and cannot be a start: 100 bytes from the file make
  // a size of 101 and valid offsets 0 to 99. The guard must be in place before this is called, or
  // an empty pool would wrap the subtraction.
  return offset < image.pool.size() - 1;
}

// A symbol names a variable or field. A name with nothing but blanks,
// which variable names lose at the end, would stand for no variable, and
// an empty record name marks a released variable.
bool symbolNameValid(const char* name) {
  for (; *name; ++name)
    if (*name != ' ') return true;
  return false;
}

// Stops at the first failed check and leaves the image half filled, so callers drop it on false.
// The pool comes first because symbols and procedures are checked against it and point into it;
// the code comes before the procedures because their entry points are checked against its length.
bool parse(const std::vector<uint8_t>& file, ProgramImage& image, std::string* why) {
  if (file.size() < kHeaderSize) return fail(why, "header is short");
  const uint16_t symbolCount = u16(file, 4);
  const uint32_t symbolOffset = u32(file, 6);
  const uint32_t poolFirst = u32(file, 10);
  const uint32_t poolLast = u32(file, 14);
  const uint32_t statementField = u32(file, 18);
  const int16_t statementOffset = static_cast<int16_t>(u16(file, 22));
  const uint32_t procedureOffset = u32(file, 24);
  const uint16_t procedureCount = u16(file, 28);

  image.statementAreaField = statementField;
  image.headerField30 = u16(file, 30);
  image.symbolCount = symbolCount;

  // Pool: size in 16-bit arithmetic from the low words, as the format says.
  const uint16_t poolSize =
      static_cast<uint16_t>(static_cast<uint16_t>(poolLast) - static_cast<uint16_t>(poolFirst) + 1);
  // The last offset is inclusive: first 100 and last 299 give 200 bytes. A last offset just below
  // the first wraps to 0, and so does a span of exactly 65536.
  if (poolSize == 0) return fail(why, "constant pool is empty");
  // Subtracting after the first comparison avoids a sum of offset and size, which could wrap in 32
  // bits. The tables below are checked the same way.
  if (poolFirst > file.size() || file.size() - poolFirst < poolSize)
    return fail(why, "constant pool lies outside the file");
  image.pool.assign(file.begin() + poolFirst, file.begin() + poolFirst + poolSize);
  // The pool must not grow after this: symbols and procedures keep plain pointers into it, which a
  // reallocation would leave dangling.
  image.pool.push_back(0);

  // Symbols.
  if (symbolOffset > file.size() || (file.size() - symbolOffset) / kSymbolEntrySize < symbolCount)
    return fail(why, "symbol table lies outside the file");
  // One blank record more than symbolCount, so the vector has an element even for a program
  // without symbols.
  image.symbols.assign(symbolCount + 1, SymbolRecord{});
  for (int i = 0; i < symbolCount; ++i) {
    size_t at = symbolOffset + static_cast<size_t>(i) * kSymbolEntrySize;
    uint16_t nameOffset = u16(file, at);
    uint8_t flags = file[at + 2];
    int16_t area = static_cast<int16_t>(u16(file, at + 4));
    uint16_t extra = u16(file, at + 6);
    int16_t aliasOffset = static_cast<int16_t>(u16(file, at + 8));
    if (!poolOffsetValid(image, nameOffset)) return fail(why, "symbol name outside the pool");
    // -1 stands for no alias; other values are read as unsigned offsets.
    if (aliasOffset != -1 && !poolOffsetValid(image, static_cast<uint16_t>(aliasOffset)))
      return fail(why, "symbol alias outside the pool");
    if (!symbolNameValid(image.pool.data() + nameOffset))
      return fail(why, "symbol name is empty or blank");
    SymbolRecord& s = image.symbols[i];
    s.name = image.pool.data() + nameOffset;
    normaliseVariableName(s.name, s.key);
    s.alias = aliasOffset == -1 ? nullptr : image.pool.data() + static_cast<uint16_t>(aliasOffset);
    // The run-time bit follows the area word alone, whatever the file's flags held: area -1 sets
    // it, area 3 clears it.
    s.flags = area == -1 ? (flags | kSymbolAreaAtRunTime) : (flags & ~kSymbolAreaAtRunTime);
    s.binding = nullptr;
    // An alias overrides the area number. The flag above was still taken from the number in the
    // file.
    s.area = s.alias ? -1 : area;
    s.extra = extra;
  }

  // Statement area.
  const uint16_t statementSize = static_cast<uint16_t>(statementField);
  // The offset is a signed 16-bit word, so the statement area has to start within the first 32768
  // bytes.
  if (statementOffset < 0) return fail(why, "statement area offset is negative");
  if (static_cast<size_t>(statementOffset) > file.size() ||
      file.size() - statementOffset < statementSize)
    return fail(why, "statement area is short");
  // An odd last byte is dropped: 7 bytes give 3 words, and a single byte counts as empty.
  const size_t words = statementSize / 2;
  if (words == 0) return fail(why, "statement area is empty");
  image.code.resize(words);
  std::memcpy(image.code.data(), file.data() + statementOffset, words * 2);

  // Procedures.
  if (procedureCount) {
    if (procedureOffset > file.size() ||
        (file.size() - procedureOffset) / kProcedureEntrySize < procedureCount)
      return fail(why, "procedure table lies outside the file");
    image.procedures.resize(procedureCount);
    for (int i = 0; i < procedureCount; ++i) {
      size_t at = procedureOffset + static_cast<size_t>(i) * kProcedureEntrySize;
      uint16_t nameOffset = u16(file, at);
      uint16_t entry = u16(file, at + 2);
      if (!poolOffsetValid(image, nameOffset)) return fail(why, "procedure name outside the pool");
      // Entry points count words, not bytes. Entry 0 passes here, but findProcedureIndex skips it.
      if (entry >= words) return fail(why, "procedure entry point outside the statement area");
      image.procedures[i] = {image.pool.data() + nameOffset, entry, u16(file, at + 4)};
    }
  }
  return parseFormTable(image.pool, u16(file, kHeaderFormTable), image.forms, why);
}

// Raises 15 when a work area would be left with a relation or filter that
// the sub-program could not see.
void checkWorkAreasForSubProgram(Runtime& rt) {
  for (int area = 0; area < 10; ++area)
    if (rt.workAreas.blocksSubProgram(rt, area)) raiseError(kErrProgramStartMisplaced);
}

// Built on first use, so programs can be provided even while other static objects are still being
// set up.
std::vector<std::pair<std::string, std::vector<uint8_t>>>& compiledPrograms() {
  static std::vector<std::pair<std::string, std::vector<uint8_t>>> programs;
  return programs;
}

// The statement registers that point into code (the expression list, the
// FOR and WHILE blocks) must not outlive the image that holds it: a later
// statement that reads them without setting them would read freed code.
void dropCodeRegisters(Runtime& rt) {
  rt.regs.expressions[0] = {nullptr, 0};
  rt.regs.pending = rt.regs.pending2 = nullptr;
}

}  // namespace

// Stored under the same key that loadProgramFile looks up, and a second call for that key replaces
// the bytes. They are not parsed here; damage shows only when the program is loaded.
void provideProgramBytes(const std::string& path, std::vector<uint8_t> bytes) {
  std::string key = programFilePath(path);
  for (auto& entry : compiledPrograms())
    if (entry.first == key) {
      entry.second = std::move(bytes);
      return;
    }
  compiledPrograms().emplace_back(key, std::move(bytes));
}

bool programProvided(const std::string& path) {
  const std::string key = programFilePath(path);
  for (const auto& entry : compiledPrograms())
    if (entry.first == key) return true;
  return false;
}

// The image gets no path here; loadProgramFile sets it itself.
std::unique_ptr<ProgramImage> parseProgram(const std::vector<uint8_t>& bytes, std::string* why) {
  auto image = std::make_unique<ProgramImage>();
  if (!parse(bytes, *image, why)) return nullptr;
  return image;
}

// Only the last part of the path decides about the extension: "v1.2/main" becomes "V1.2/MAIN.FST".
// A finished path comes out unchanged, which matters because the stored caller path passes through
// here again on return.
std::string programFilePath(const std::string& name) {
  std::string path = name;
  size_t slash = path.find_last_of("\\/:");
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (base.find('.') == std::string::npos) path += ".fst";
  for (auto& c : path)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return path;
}

std::unique_ptr<ProgramImage> loadProgramFile(const std::string& name, std::string* why) {
  std::string path = programFilePath(name);
  if (path.size() > kPathMax) {
    if (why) *why = kPathTooLong;
    return nullptr;
  }
  std::vector<uint8_t> file;
  bool inMemory = false;
  // A provided program wins over a file of the same name on disk. Its bytes are copied, so the
  // list can serve later loads.
  for (const auto& entry : compiledPrograms())
    if (entry.first == path) {
      file = entry.second;
      inMemory = true;
    }
  if (!inMemory) {
    // The path is in capitals by now, while the name on disk may be in any case.
    std::ifstream in(resolveCaseInsensitive(path), std::ios::binary);
    if (!in) {
      if (why) *why = kCannotOpen;
      return nullptr;
    }
    try {
      file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
      // A directory opens, and only reading it fails.
      if (why) *why = kCannotRead;
      return nullptr;
    }
  }
  auto image = std::make_unique<ProgramImage>();
  image->path = path;
  if (!parse(file, *image, why)) return nullptr;
  return image;
}

// The order matters: the code registers are cleared before the assignment frees the old image, and
// the code is attached only once the new image is in place.
void installProgram(Runtime& rt, std::unique_ptr<ProgramImage> image) {
  image->variableMark = variableMark(rt);
  dropCodeRegisters(rt);
  rt.program = std::move(image);
  // Counts every installation, so a reload of the same file is also seen as a change.
  ++rt.programGeneration;
  attachProgramCode(rt);
}

// The name must match exactly, case included, and the first match wins; -1 means none, or no
// program.
int findProcedureIndex(const Runtime& rt, const char* name, int kind) {
  if (!rt.program) return -1;
  const std::vector<ProcedureRecord>& procedures = rt.program->procedures;
  for (size_t i = 0; i < procedures.size(); ++i) {
    const ProcedureRecord& p = procedures[i];
    if (p.entry != 0 && p.kind == kind && std::strcmp(p.name, name) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

namespace {

// What loadForRun says of a program it could not load: a missing file gets
// the one message of old; a file that is there is named as it is on disk
// (a program compiled in memory as it was given), with what is wrong with it.
std::string loadFailureMessage(const std::string& path, const std::string& why) {
  const std::string file = programFilePath(path);
  const bool inMemory = programProvided(path);
  const std::string onDisk = resolveCaseInsensitive(file);
  struct stat st {};
  // A program in memory has no file to look for, so the disk tests apply only to the others.
  if (!inMemory && stat(onDisk.c_str(), &st) != 0)
    return "\nThe overlay file " + file + " does not exist.";
  const std::string named = "\nThe program file " + (inMemory ? path : onDisk);
  if (!inMemory && S_ISDIR(st.st_mode)) return named + " is a directory.";
  if (why == kCannotOpen) return named + " cannot be opened.";
  if (why == kCannotRead) return named + " cannot be read.";
  if (why == kPathTooLong) return named + " has a path too long to load.";
  return named + " is damaged: " + why + ".";
}

}  // namespace

// Reports a failure on the console, waits for a key and returns the error number instead of
// raising it; the program installed before stays. The call stack is reset only after a successful
// load.
int loadForRun(Runtime& rt, const std::string& path) {
  std::string why;
  auto image = loadProgramFile(path, &why);
  if (!image) {
    rt.hooks.writeConsole(loadFailureMessage(path, why).c_str());
    rt.hooks.waitForKey();
    return kErrNotFoundOrRenameFailed;
  }
  resetCallStack(rt.calls);
  rt.regs.currentLine = 0;
  installProgram(rt, std::move(image));
  return 0;
}

void startSubProgram(Runtime& rt, const std::string& path) {
  ChainTable& chain = rt.chain;
  if (chain.depth >= kChainFrames) raiseError(kErrProgramFilesTooDeep);
  if (rt.calls.depth > 0) raiseError(kErrProgramStartMisplaced);
  checkWorkAreasForSubProgram(rt);
  // Load before anything changes, so a missing file leaves the caller intact.
  auto image = loadProgramFile(path);
  if (!image) raiseErrorWithText(programFilePath(path), kErrNotFoundOrRenameFailed);
  // The frame must be filled before installProgram, which replaces the program and code it
  // describes.
  ChainFrame& f = chain.frames[chain.depth];
  f.variableMark = variableMark(rt);
  f.flag = 0;
  f.callerPath = rt.program ? rt.program->path : std::string();
  f.callerLoadMark = rt.program ? rt.program->variableMark : 0;
  // Kept as a word offset, not a pointer: the caller's image is freed and later loaded again,
  // perhaps at another address.
  f.returnPoint = static_cast<int>(rt.dispatch.ip - rt.dispatch.codeBase);
  ++chain.depth;
  resetCallStack(rt.calls);
  rt.regs.currentLine = 0;
  installProgram(rt, std::move(image));
}

// The name is cut at its first dot, so "LIB/A.B.FST" gives "A", and snprintf shortens it to fit
// the register.
void setModuleNameFromPath(Runtime& rt, const std::string& path) {
  std::string name = path;
  size_t slash = name.find_last_of("\\/:");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  size_t dot = name.find('.');
  if (dot != std::string::npos) name.resize(dot);
  std::snprintf(rt.regs.moduleName, sizeof rt.regs.moduleName, "%s", name.c_str());
}

bool returnFromSubProgram(Runtime& rt) {
  ChainTable& chain = rt.chain;
  if (chain.depth == 0) return false;
  const ChainFrame& f = chain.frames[chain.depth - 1];
  // Check and load first; only then change state.
  checkWorkAreasForSubProgram(rt);
  auto image = loadProgramFile(f.callerPath);
  if (!image) raiseErrorWithText(f.callerPath, kErrCallerNotReloaded);
  // The caller's file may have been replaced by a shorter program since it was left, so the return
  // point is checked against the newly loaded code.
  if (f.returnPoint < 0 || static_cast<size_t>(f.returnPoint) >= image->code.size())
    raiseError(kErrCallerNotReloaded);
  // Lowering the depth does not clear the frame, so f can still be read below.
  --chain.depth;
  rt.dispatch.continueFlag = 1;
  releaseVariablesAbove(rt, f.variableMark);
  setModuleNameFromPath(rt, f.callerPath);
  resetCallStack(rt.calls);
  installProgram(rt, std::move(image));
  // installProgram has just set the mark to the present one; the caller gets back the mark from
  // its own first load.
  rt.program->variableMark = f.callerLoadMark;
  rt.dispatch.ip = rt.dispatch.codeBase + f.returnPoint;
  return true;
}

// Compaction moves variables, so both marks of each frame in use must follow, or a return would
// release the wrong ones.
void renumberChainVariableMarks(ChainTable& chain, const CompactionMap& map) {
  for (int i = 0; i < chain.depth; ++i) {
    chain.frames[i].variableMark = renumberedVariableMark(map, chain.frames[i].variableMark);
    chain.frames[i].callerLoadMark = renumberedVariableMark(map, chain.frames[i].callerLoadMark);
  }
}

void returnToMasterProgram(Runtime& rt) {
  if (rt.chain.depth == 0) return;
  // Leaves only the outermost frame: from the third sub-program down, the return goes straight to
  // the first program without loading those between, and its mark releases the variables of them
  // all.
  rt.chain.depth = 1;
  returnFromSubProgram(rt);
}

void startSubProgramFromRegister(Runtime& rt) { startSubProgram(rt, rt.regs.fileName); }

}  // namespace quorix
