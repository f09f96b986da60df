/*
 * Writes positioned text to a file that can only grow forwards. AlternateFile holds the handle and
 * the row and column reached; alternateWrite and alternateMoveTo pad with line ends and blanks up
 * to the wanted place. A negative handle means that no file is open, and writing, moving and form
 * feeds then do nothing.
 */
#include "statements/alternate_file.h"

#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "core/paths.h"
#include "db/file_layer.h"
#include "statements/statement_context.h"

namespace quorix {

namespace {

constexpr int kAlternateDirectory = 2;
constexpr int kTabStop = 4;

bool writeRaw(const AlternateFile& alternate, const char* bytes, int length) {
  return fileWrite(alternate.handle, bytes, length) == length;
}

// The position after the file received `ch`.
void advance(AlternateFile& alternate, char ch) {
  switch (ch) {
    case '\r':
      // Rows are counted at the carriage return alone, so "\r\n" is one line, not two.
      ++alternate.row;
      alternate.column = 0;
      break;
    case '\n': alternate.column = 0; break;
    case '\t':
      // Goes to the next multiple of 4: column 5 gives 8, and so does column 4.
      alternate.column = static_cast<int16_t>((alternate.column / kTabStop + 1) * kTabStop);
      break;
    case '\f': alternate.row = alternate.column = 0; break;
    default: ++alternate.column; break;
  }
}

}  // namespace

int alternateOpen(AlternateFile& alternate, const char* name) {
  // The new file takes the place of one already open.
  alternateClose(alternate);
  std::string raw = name ? name : "";
  while (!raw.empty() && raw.back() == ' ') raw.pop_back();
  if (raw.empty()) return kErrTooManyFilesOrNotCreated;
  std::string path = buildPath(raw, ".TXT", kAlternateDirectory, sizeof alternate.path - 1);
  if (path.size() > kFileNameMax - 1) return kErrTooManyFilesOrNotCreated;
  path = resolveCaseInsensitive(path);
  // Checked again on the resolved path, since the copy below needs room for the closing null as
  // well.
  if (path.size() >= sizeof alternate.path) return kErrTooManyFilesOrNotCreated;
  std::memcpy(alternate.path, path.c_str(), path.size() + 1);
  int file = fileCreate(alternate.path, FM_READWRITE);
  if (file < 0) return kErrTooManyFilesOrNotCreated;
  alternate.handle = static_cast<int16_t>(file);
  alternate.row = alternate.column = 0;
  return 0;
}

void alternateClose(AlternateFile& alternate) {
  if (alternate.handle < 0) return;
  fileClose(alternate.handle);
  alternate.handle = -1;
}

int alternateWrite(AlternateFile& alternate, int row, int col, const char* text, int length) {
  if (alternate.handle < 0) return 0;
  if (length > kAlternatePieceMax) length = kAlternatePieceMax;
  // Pads forwards only. From row 0, column 5 to row 2, column 3 it writes two line ends and then
  // three blanks; if the place is already passed, the text follows where the file stands.
  while (alternate.row < row) {
    if (!writeRaw(alternate, "\r\n", 2)) return kErrFileWriteError;
    ++alternate.row;
    alternate.column = 0;
  }
  while (alternate.column < col) {
    if (!writeRaw(alternate, " ", 1)) return kErrFileWriteError;
    ++alternate.column;
  }
  // The text may hold line ends and tabs, so adding its length to the column would not do.
  for (int i = 0; i < length; ++i) advance(alternate, text[i]);
  return writeRaw(alternate, text, length) ? 0 : kErrFileWriteError;
}

void alternateMoveTo(StatementContext& sc, int row, int col) {
  AlternateFile& alternate = sc.alternate;
  if (alternate.handle < 0) return;
  if (row > alternate.row) {
    // With a page length of 66, row 70 writes a form feed and becomes row 4 of the new page. A
    // page length of 0 means no pages.
    if (sc.printer.pageLength != 0 && row >= sc.printer.pageLength) {
      writeRaw(alternate, "\f", 1);
      advance(alternate, '\f');
      row %= sc.printer.pageLength;
    }
    while (alternate.row < row) {
      if (!writeRaw(alternate, "\r\n", 2)) return;
      ++alternate.row;
      alternate.column = 0;
    }
  } else if (row < alternate.row) {
    // A text file cannot move up: the text goes on a line of its own.
    if (!writeRaw(alternate, "\r\n", 2)) return;
    alternate.column = 0;
  }
  // A column already passed cannot be reached again, so two asterisks mark the spot.
  if (col < alternate.column) {
    writeRaw(alternate, "**", 2);
  } else {
    while (alternate.column < col) {
      if (!writeRaw(alternate, " ", 1)) return;
      ++alternate.column;
    }
  }
  alternate.row = static_cast<int16_t>(row);
  alternate.column = static_cast<int16_t>(col);
}

void alternateFormFeed(AlternateFile& alternate) {
  if (alternate.handle < 0) return;
  writeRaw(alternate, "\f\r\n", 3);
  alternate.row = alternate.column = 0;
}

}  // namespace quorix
