// The buffered file layer every table, index, memo and text file goes
// through: small integer file numbers indexing one flat table of entries,
// each with an optional buffer that serves as read-ahead cache, write-behind
// cache or both at once.
//
// The buffer is one window [bufferStart, bufferStart + bufferUsed) of the
// file. Every read and write sees the newest bytes, whether they are still
// in the window or already on disk: reads that bypass the window flush the
// bytes it holds for writing first, and writes that bypass it patch it. Only
// the changed span of the window is written back, so a flush never puts
// stale bytes over another writer's.
#pragma once
#include <cstdint>
#include <string>

namespace quorix {

// Mode flags, kept in the entry.
constexpr uint16_t FM_WRITE = 0x0001;
constexpr uint16_t FM_READWRITE = 0x0002;
constexpr uint16_t FM_READAHEAD = 0x0020;
constexpr uint16_t FM_WRITEBEHIND = 0x0040;
constexpr uint16_t FM_CLEAN = 0x0100;

constexpr int kDefaultFiles = 20;
constexpr uint32_t kDefaultBufferSize = 32768;

struct FileEntry {
  const char* name = nullptr;  // the caller's path, not a copy
  int handle = -1;             // OS descriptor; -1 marks a free entry
  uint8_t* buffer = nullptr;
  uint32_t bufferSize = 0;
  uint32_t bufferUsed = 0;  // valid bytes in the window
  int64_t bufferStart = 0;  // file offset of the window's first byte
  int64_t bufferPos = 0;    // position - bufferStart when inside
  int64_t position = 0;     // the caller's logical position
  uint16_t flags = 0;
  // Changed span of the window, relative to bufferStart; empty when clean.
  uint32_t dirtyBegin = 0;
  uint32_t dirtyEnd = 0;
  // The line reader's last line ended with a carriage return, so a line
  // feed that starts the next call is the rest of that CR LF.
  bool lineEndedByCr = false;
};

// The last error of the layer (runtime error numbers).
int lastFileError();
void setLastFileError(int error);
// Tab stop width for fileReadLine (configuration TABSIZE, 1..10; 4 until
// set).
void setFileTabSize(int width);

// (Re)builds the table for `files` entries, closing every open entry first.
void fileTableInit(int files = kDefaultFiles);
int fileTableSize();
// Buffer size new buffers get; 0 puts back the standard 32768.
void fileSetDefaultBufferSize(uint32_t size);

// Return a file number, or -1 with the last error set.
int fileCreate(const char* path, int flags);
int fileOpen(const char* path, int flags);
// The same with the default directory (SET DEFAULT TO): a path that does
// not open is tried as the default directory followed by its file name,
// and `path` becomes the one that opened; a new file named without a
// directory is created in the default directory.
int fileOpenWithFallback(std::string& path, int flags);
int fileCreateWithDefault(std::string& path, int flags);

// Bytes read; 0 at end of data in read-ahead mode; -1 on failure.
long fileRead(int file, void* to, long count);
// Bytes taken, or -1, or the error number of a failed flush.
long fileWrite(int file, const void* from, long count);
// New logical position, or -1. Origin 0 start, 1 current, 2 end.
long long fileSeek(int file, long long offset, int origin);
// The OS close result; an out-of-range file number gives 0.
int fileClose(int file);
void fileCloseAll();
int fileSetMode(int file, int flags);
// Writes back the bytes held for writing; 0 or an error number.
int fileFlush(int file);
// Flushes and forgets the window, so that the next read goes to the disk
// (after another process may have changed the file).
int fileDiscardBuffer(int file);
// Size of the file including bytes still held for writing; -1 if not open.
long long fileSize(int file);

// Reads one text line (CR ends it, LF is dropped, Ctrl-Z ends the data).
// `buffer` holds at least limit + 1 bytes; neither the bytes taken nor the
// bytes stored pass `limit`, so tab expansion never overruns it.
int fileReadLine(char* buffer, int limit, int file, bool expandTabs);

// 0, or 79 when the OS refuses.
int fileDelete(const char* path);
int fileRename(const char* oldPath, const char* newPath);

// The entry of an open file, or null; for the locking code and tests.
FileEntry* fileEntry(int file);

}  // namespace quorix
