// Runtime error numbers for the OS failures the file layer meets.
#pragma once

namespace quorix {

constexpr int kErrFileGeneral = 10;     // create failed, open failed otherwise
constexpr int kErrWriteFailed = 26;
constexpr int kErrLockConflict = 29;    // sharing or lock violation
constexpr int kErrNoHandles = 38;       // no OS handle or no free entry
constexpr int kErrEndOfFile = 39;
constexpr int kErrBeginOfFile = 40;
constexpr int kErrReadFailed = 43;
constexpr int kErrFileNotFound = 79;    // also: record number out of range
constexpr int kErrSeekFailed = 83;

// Maps an errno value from open() to a runtime error number.
int openErrorNumber(int osError);

}  // namespace quorix
