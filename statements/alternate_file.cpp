#include "statements/alternate_file.h"

#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "db/file_layer.h"
#include "core/paths.h"
#include "statements/printer_channel.h"
#include "vm/statement_registers.h"

namespace quorix {

AlternateFile gAlternate;

namespace {

constexpr int kAlternateDirectory = 2;
constexpr int kTabStop = 4;

// The file layer keeps the caller's path pointer; it lives here.
char gAlternatePath[kFileNameMax + 256];

bool writeRaw(const char* bytes, int length) {
  return fileWrite(gAlternate.handle, bytes, length) == length;
}

// The position after the file received `ch`.
void advance(char ch) {
  switch (ch) {
    case '\r': ++gAlternate.row; gAlternate.column = 0; break;
    case '\n': gAlternate.column = 0; break;
    case '\t': gAlternate.column = static_cast<int16_t>((gAlternate.column / kTabStop + 1) * kTabStop); break;
    case '\f': gAlternate.row = gAlternate.column = 0; break;
    default: ++gAlternate.column; break;
  }
}

}  // namespace

int alternateOpen(const char* name) {
  // The new file takes the place of one already open.
  alternateClose();
  std::string raw = name ? name : "";
  while (!raw.empty() && raw.back() == ' ') raw.pop_back();
  if (raw.empty()) return kErrTooManyFilesOrNotCreated;
  std::string path = buildPath(raw, ".TXT", kAlternateDirectory, sizeof gAlternatePath - 1);
  if (path.size() > kFileNameMax - 1) return kErrTooManyFilesOrNotCreated;
  path = resolveCaseInsensitive(path);
  if (path.size() >= sizeof gAlternatePath) return kErrTooManyFilesOrNotCreated;
  std::memcpy(gAlternatePath, path.c_str(), path.size() + 1);
  int file = fileCreate(gAlternatePath, FM_READWRITE);
  if (file < 0) return kErrTooManyFilesOrNotCreated;
  gAlternate.handle = static_cast<int16_t>(file);
  gAlternate.row = gAlternate.column = 0;
  return 0;
}

void alternateClose() {
  if (gAlternate.handle < 0) return;
  fileClose(gAlternate.handle);
  gAlternate.handle = -1;
}

int alternateWrite(int row, int col, const char* text, int length) {
  if (gAlternate.handle < 0) return 0;
  if (length > kAlternatePieceMax) length = kAlternatePieceMax;
  while (gAlternate.row < row) {
    if (!writeRaw("\r\n", 2)) return kErrFileWriteError;
    ++gAlternate.row;
    gAlternate.column = 0;
  }
  while (gAlternate.column < col) {
    if (!writeRaw(" ", 1)) return kErrFileWriteError;
    ++gAlternate.column;
  }
  for (int i = 0; i < length; ++i) advance(text[i]);
  return writeRaw(text, length) ? 0 : kErrFileWriteError;
}

void alternateMoveTo(int row, int col) {
  if (gAlternate.handle < 0) return;
  if (row > gAlternate.row) {
    if (gPrinter.pageLength != 0 && row >= gPrinter.pageLength) {
      writeRaw("\f", 1);
      advance('\f');
      row %= gPrinter.pageLength;
    }
    while (gAlternate.row < row) {
      if (!writeRaw("\r\n", 2)) return;
      ++gAlternate.row;
      gAlternate.column = 0;
    }
  } else if (row < gAlternate.row) {
    // A text file cannot move up: the text goes on a line of its own.
    if (!writeRaw("\r\n", 2)) return;
    gAlternate.column = 0;
  }
  if (col < gAlternate.column) {
    writeRaw("**", 2);
  } else {
    while (gAlternate.column < col) {
      if (!writeRaw(" ", 1)) return;
      ++gAlternate.column;
    }
  }
  gAlternate.row = static_cast<int16_t>(row);
  gAlternate.column = static_cast<int16_t>(col);
}

void alternateFormFeed() {
  if (gAlternate.handle < 0) return;
  writeRaw("\f\r\n", 3);
  gAlternate.row = gAlternate.column = 0;
}

}  // namespace quorix
