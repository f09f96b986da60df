// Loading ".FST" program files into the program image, and running other
// program files as sub-programs (the chain table).
#pragma once
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "vm/program_image.h"

namespace quorix {

constexpr int kChainFrames = 24;

// Reads and validates a program file. Returns null and sets `why` (a short
// reason, for diagnostics) when the file is missing, short or inconsistent.
std::unique_ptr<ProgramImage> loadProgramFile(const std::string& path,
                                              std::string* why = nullptr);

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
void installProgram(std::unique_ptr<ProgramImage> image);
void releaseProgram();

// Load for run: load, and on success reset the call stack and install. On
// failure prints "\nThe overlay file %s does not exist.", waits for a key and
// returns 79.
int loadForRun(const std::string& path);

// Statement opcode 188 and item 577: start the program in the file name
// register as a sub-program.
void startSubProgram(const std::string& path);
// RETURN with no call frame active: back to the calling program file.
// Returns false when no sub-program is active.
bool returnFromSubProgram();
int chainDepth();
// The variable table was compacted: the marks the chain frames hold (their
// own and the caller's load-time mark) become renumber(mark).
void renumberChainVariableMarks(int (*renumber)(int mark));
// RETURN TO MASTER: return to the outermost program file.
void returnToMasterProgram();

// The current module name cut at its first "." (after a sub-program return).
void setModuleNameFromPath(const std::string& path);

}  // namespace quorix
