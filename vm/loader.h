// Loading ".FST" program files into the program image, and running other
// program files as sub-programs (the chain table).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "vm/program_image.h"

namespace quorix {

struct CompactionMap;
struct Runtime;

constexpr int kChainFrames = 24;

// One program file that started a sub-program, and where it goes on.
struct ChainFrame {
  int returnPoint;  // word index into the caller's statement area
  int variableMark;
  int flag;
  int callerLoadMark;  // the caller's own RELEASE ALL mark, kept across reload
  std::string callerPath;
};

struct ChainTable {
  ChainFrame frames[kChainFrames];
  int depth = 0;
};

// Reads and validates a program file. Returns null and sets `why` (a short
// reason, for diagnostics) when the file is missing, short or inconsistent.
std::unique_ptr<ProgramImage> loadProgramFile(const std::string& name, std::string* why = nullptr);

// Registers the bytes of a program compiled in memory under `path`, so that
// loading (and reloading after a sub-program) finds them without a file.
void provideProgramBytes(const std::string& path, std::vector<uint8_t> bytes);
// True when program bytes were provided for `path` (no file needed).
bool programProvided(const std::string& path);

// Validates program bytes and builds an image from them (no file involved).
std::unique_ptr<ProgramImage> parseProgram(const std::vector<uint8_t>& bytes,
                                           std::string* why = nullptr);

// The path the loader opens for `name`: ".FST" appended when the base name
// has no extension, upper-cased.
std::string programFilePath(const std::string& name);

// Makes `image` current (releasing the old one) and points the dispatcher at
// its first statement.
void installProgram(Runtime& rt, std::unique_ptr<ProgramImage> image);

// Load for run: load, and on success reset the call stack and install. On
// failure prints "\nThe overlay file %s does not exist." for a missing file,
// or names a file that is there with what is wrong with it (damaged, and
// why; a directory; unreadable), waits for a key and returns 79.
int loadForRun(Runtime& rt, const std::string& path);

// Statement opcode 188 and item 577: start the program in the file name
// register as a sub-program.
void startSubProgram(Runtime& rt, const std::string& path);
// RETURN with no call frame active: back to the calling program file.
// Returns false when no sub-program is active.
bool returnFromSubProgram(Runtime& rt);
// The variable table was compacted as `map` says: the marks the chain
// frames hold (their own and the caller's load-time mark) are renumbered.
void renumberChainVariableMarks(ChainTable& chain, const CompactionMap& map);
// RETURN TO MASTER: return to the outermost program file.
void returnToMasterProgram(Runtime& rt);

// The current module name cut at its first "." (after a sub-program return).
void setModuleNameFromPath(Runtime& rt, const std::string& path);

}  // namespace quorix
