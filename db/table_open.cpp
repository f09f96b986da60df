// Opening, creating and closing tables, and the header stamps.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "core/dates.h"
#include "core/value_type.h"
#include "db/database.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/memo_file.h"
#include "db/memo_text.h"
#include "db/os_error_map.h"
#include "db/path_case.h"
#include "db/record_locks.h"
#include "db/table_io.h"
#include "db/work_area.h"

namespace quorix {

namespace {

// Follows symbolic links and counts a directory as existing. Any failure of stat, not only a
// missing file, reads as not existing.
bool fileExists(const std::string& path) {
  struct stat st {};
  return stat(resolvePathCase(path).c_str(), &st) == 0;
}

// The memo file belongs beside the table with the extension ".DBT"; a table
// named in lower case by another tool usually has its memo in lower case.
std::string memoNameFor(const std::string& table) {
  size_t slash = table.find_last_of('/');
  size_t dot = table.find_last_of('.');
  // A dot inside a directory name is no extension. In "/data.v1/stock" the last dot stands before
  // the last slash, so the whole path is the stem; "/data/stock.dbf" gives "/data/stock".
  std::string stem = (dot == std::string::npos || (slash != std::string::npos && dot < slash))
                         ? table
                         : table.substr(0, dot);
  bool lower = dot != std::string::npos && dot + 1 < table.size() &&
               std::islower(static_cast<unsigned char>(table[dot + 1]));
  std::string preferred = stem + (lower ? ".dbt" : ".DBT");
  std::string other = stem + (lower ? ".DBT" : ".dbt");
  // The other spelling is taken only when it exists and the preferred one does not. With neither
  // on disk the preferred name comes back, and createTable and openMemoFor create the memo file
  // under it.
  if (!fileExists(preferred) && fileExists(other)) return other;
  return preferred;
}

// The alias is the file name without directory and last extension, in upper case, cut at
// kAliasMax: "/data/stock.old.dbf" gives "STOCK.OLD". The closing zero can land at index
// kAliasMax, so w.alias needs one byte more than that.
void takeAlias(WorkArea& w) {
  size_t slash = w.fileName.find_last_of('/');
  std::string base = slash == std::string::npos ? w.fileName : w.fileName.substr(slash + 1);
  size_t dot = base.find_last_of('.');
  if (dot != std::string::npos) base.resize(dot);
  size_t i = 0;
  for (; i < base.size() && i < kAliasMax; ++i)
    w.alias[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(base[i])));
  w.alias[i] = 0;
}

// Reads in two steps because the header states its own length: the fixed prefix gives it in bytes
// 8 and 9, then the whole header is read again from the start. The second seek is needed since the
// first read has moved the position. A short read counts as an invalid header.
int readHeader(WorkArea& w, TableHeader& header) {
  uint8_t prefix[kHeaderPrefix];
  if (fileSeek(w.tableFile, 0, 0) < 0) return kErrFileSeekError83;
  if (fileRead(w.tableFile, prefix, kHeaderPrefix) != kHeaderPrefix) return kErrInvalidTableHeader;
  uint16_t length = readLe16(prefix + 8);
  // The length must reach at least one byte past the prefix, so a header whose length bytes are
  // zero stops here, before the buffer is sized from them.
  if (length < kHeaderPrefix + 1) return kErrInvalidTableHeader;
  std::vector<uint8_t> bytes(length);
  if (fileSeek(w.tableFile, 0, 0) < 0) return kErrFileSeekError83;
  if (fileRead(w.tableFile, bytes.data(), length) != length) return kErrInvalidTableHeader;
  return parseTableHeader(bytes.data(), bytes.size(), header);
}

// Each field's data pointer leads into w.recordBuffer, so the buffer gets its full size first and
// must not be reallocated while the fields are in use. Its extra last byte is a zero that ends the
// record as text.
void buildFields(WorkArea& w, const TableHeader& header) {
  w.recordBuffer.assign(w.recordLength() + 1u, ' ');
  w.recordBuffer.back() = 0;
  w.fields.assign(header.fields.size(), VariableRecord{});
  // Byte 0 of a record is the deletion mark, so fields start at 1: widths 10 and 8 give offsets 1
  // and 11.
  size_t offset = 1;
  for (size_t i = 0; i < header.fields.size(); ++i) {
    const FieldDescriptor& d = header.fields[i];
    VariableRecord& f = w.fields[i];
    std::memcpy(f.name, d.name, sizeof f.name);
    f.type = fieldTypeFromLetter(d.typeLetter);
    f.width = d.width;
    f.decimals = d.decimals;
    f.area = static_cast<uint8_t>(w.areaNumber);
    f.data = w.recordBuffer.data() + offset;
    f.bindingSlot = -1;
    offset += d.width;
  }
}

bool isDirectory(const std::string& name) {
  struct stat st;
  return stat(resolvePathCase(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The description of a memo file that would not open: its name and what
// went wrong, since the table's name alone points at the wrong file.
std::string memoFailure(const std::string& memoName, int flags, int err) {
  // The order of the tests matters. A directory is named first whatever the error was, and a file
  // under 4 bytes is told apart from other read errors before the general wording is used. What is
  // left is described by the access that was asked for.
  const std::string memo = "memo file " + memoName;
  struct stat st;
  if (isDirectory(memoName)) return memo + " is a directory";
  if (err == kErrFileReadError && stat(resolvePathCase(memoName).c_str(), &st) == 0 &&
      st.st_size < 4)
    return memo + " is too short (" + std::to_string(st.st_size) + " bytes) for its header";
  if (err == kErrFileReadError) return memo + " cannot be read";
  if (err == kErrNotFoundOrRenameFailed) return memo + " is missing";
  return memo + ((flags & (FM_WRITE | FM_READWRITE)) ? " cannot be opened for writing"
                                                     : " cannot be opened for reading");
}

// Opens the memo file, creating it when it is missing and the table is writable. On failure
// w.memoFile is null and openFailure names the memo file; the area itself is left for openTable to
// free.
int openMemoFor(WorkArea& w) {
  std::string memoName = memoNameFor(w.fileName);
  const int openMode = w.database->settings.openMode;
  // A table that could only be opened for reading gets its memo file the same way, so the write
  // bits are taken out of the mode.
  int flags = w.readOnly ? (openMode & ~(FM_WRITE | FM_READWRITE)) : openMode;
  w.memoFile = openMemo(memoName, flags);
  if (w.memoFile) return 0;
  // Only a missing memo file is replaced by an empty one: any other failure
  // (no handle, a lock, no permission) would otherwise truncate the texts.
  if (lastFileError() != kErrNotFoundOrRenameFailed || w.readOnly) {
    w.database->openFailure = memoFailure(memoName, flags, lastFileError());
    return lastFileError();
  }
  if (int err = createMemo(memoName)) {
    w.database->openFailure = "memo file " + memoName + " is missing and cannot be created";
    return err;
  }
  w.memoFile = openMemo(memoName, flags);
  if (!w.memoFile) w.database->openFailure = memoFailure(memoName, flags, lastFileError());
  return w.memoFile ? 0 : lastFileError();
}

// For an area that is not yet in db.areas: it closes what was opened and writes no header stamp.
// An installed area goes through closeTable instead, which also ends locks, bindings and
// relations.
void freeArea(WorkArea* w) {
  if (w->memoFile) closeMemo(w->memoFile);
  if (w->tableFile >= 0) fileClose(w->tableFile);
  releaseRecordMemos(*w);
  delete w;
}

}  // namespace

// Today comes from the same source as DATE(), so a fixed date reaches the
// header too and tables written under it compare byte for byte.
void todayForHeader(uint8_t& year, uint8_t& month, uint8_t& day) {
  const CalendarDate today = currentDate();
  // The header keeps the year in one byte counted from 1900: 1999 is stored as 99 and 2024 as 124.
  // The mask makes 2156 wrap to 0.
  year = static_cast<uint8_t>((today.year - 1900) & 0xFF);
  month = static_cast<uint8_t>(today.month);
  day = static_cast<uint8_t>(today.day);
}

// Builds the area step by step and puts it in db.areas only when every step has succeeded, so a
// failed open leaves the slot empty. The table that was in the slot is closed first and does not
// come back on failure.
int openTable(Database& db, int slot, const std::string& name) {
  if (slot < 0 || slot > kTargetArea) return kErrAliasOrAreaNotFound;
  if (db.areas[slot]) {
    // closeTable empties the slot even when it reports an error, so this return gives up the new
    // open but leaves no half-closed area behind.
    if (int err = closeTable(db, slot)) return err;
  }
  db.openFailure.clear();
  // A directory opens for reading, and only its header would fail.
  if (isDirectory(name)) {
    db.openFailure = name + " is a directory, not a table file";
    return kErrFileNotCreatedOrOpened;
  }
  const int openMode = db.settings.openMode;
  auto* w = new WorkArea;
  w->database = &db;
  w->fileName = name;
  w->areaNumber = slot;
  w->tableFile = fileOpenWithFallback(w->fileName, openMode);
  // Only this one error leads to a second try without the write bits; others, such as a lock, are
  // reported as they are.
  if (w->tableFile < 0 && lastFileError() == kErrFileNotCreatedOrOpened &&
      (openMode & (FM_WRITE | FM_READWRITE))) {
    // A file or directory that refuses writing still opens for reading.
    w->tableFile = fileOpen(w->fileName.c_str(), openMode & ~(FM_WRITE | FM_READWRITE));
    w->readOnly = w->tableFile >= 0;
  }
  if (w->tableFile < 0) {
    int err = lastFileError();
    delete w;
    return err;
  }
  // An open mode without write bits also makes the area read-only, so closeTable writes no stamp
  // and rewriteTable refuses it.
  if (!(openMode & (FM_WRITE | FM_READWRITE))) w->readOnly = true;
  TableHeader header;
  if (int err = readHeader(*w, header)) {
    freeArea(w);
    return err;
  }
  w->version = header.version;
  w->updateYear = header.year;
  w->updateMonth = header.month;
  w->updateDay = header.day;
  w->headerLength = header.headerLength;
  // The record length on disk counts the deletion byte and recordWidth does not: fields of 10 and
  // 8 bytes give a length of 19 and a width of 18.
  w->recordWidth = static_cast<uint16_t>(header.recordLength - 1);
  // A count above the records the file holds (a damaged or cut file) is
  // lowered, so that every record the table shows can be read.
  long long size = fileSize(w->tableFile);
  // The division drops a partial record at the end. With a header of 97 bytes, records of 19 and a
  // file of 200, 103 / 19 gives 5 whole records, so a header count of 10 becomes 5 while a count
  // of 3 stays 3. The size test also keeps a negative difference out of the unsigned cast.
  uint64_t present = size > w->headerLength
                         ? static_cast<uint64_t>(size - w->headerLength) / w->recordLength()
                         : 0;
  w->recordCount =
      header.recordCount > present ? static_cast<uint32_t>(present) : header.recordCount;
  buildFields(*w, header);
  for (auto& f : w->fields) blankField(f);
  takeAlias(*w);
  // The version byte decides whether a memo file is opened, not the field types; createTable sets
  // it when a Memo or Picture field is present.
  if (w->version == kVersionWithMemo) {
    if (int err = openMemoFor(*w)) {
      freeArea(w);
      return err;
    }
  }
  // No record is read here. The area starts with blank fields and the caller moves it to a record.
  w->bof = true;
  w->eof = false;
  db.areas[slot] = w;
  return 0;
}

// Carries on through every step after an error and returns the first one, so the area is gone
// afterwards whatever the result. An empty slot gives 0. leaveRecord comes first, while the files
// and the lock are still there.
int closeTable(Database& db, int slot) {
  WorkArea* w = workArea(db, slot);
  if (!w || slot == kMemoryVarArea) return 0;
  int result = leaveRecord(*w);
  // The header is written while the lock that covers it is held: the file
  // lock if the area has it, else the short header lock.
  if (!w->readOnly) {
    int err = stampHeader(*w);
    if (result == 0) result = err;
  }
  releaseLocks(*w);
  // Must come before the area is deleted, because the fields and the buffer they point into go
  // with it.
  notifyFieldsDropped(db, slot);
  w->indexes.clear();
  w->relations.clear();
  w->filter.reset();
  releaseRecordMemos(*w);
  // Relations of other areas into this one end with it.
  for (int a = 0; a < kWorkAreaSlots; ++a)
    if (WorkArea* other = workArea(db, a))
      std::erase_if(other->relations, [slot](const Relation& r) { return r.child == slot; });
  if (w->memoFile) {
    int err = closeMemo(w->memoFile);
    if (result == 0) result = err;
    w->memoFile = nullptr;
  }
  if (fileClose(w->tableFile) != 0 && result == 0) result = kErrFileNotClosed;
  w->tableFile = -1;
  delete w;
  db.areas[slot] = nullptr;
  return result;
}

void closeAllTables(Database& db) {
  // An error in one slot does not stop the closing of the others.
  for (int slot = 0; slot <= kTargetArea; ++slot) closeTable(db, slot);
}

// Checks every field and encodes the header before touching anything, so a bad field list leaves
// the slot's table and any file of that name as they were. The new file is then written, closed
// and opened through openTable like any other table.
int createTable(Database& db, int slot, const std::string& name,
                const std::vector<FieldSpec>& specs) {
  if (slot < 0 || slot > kTargetArea) return kErrAliasOrAreaNotFound;
  if (specs.empty() || specs.size() > kMaxFields) return kErrInvalidTableHeader;
  TableHeader header;
  int sum = 0;
  for (const FieldSpec& s : specs) {
    FieldDescriptor d{};
    if (s.name.empty() || s.name.size() > 10) return kErrInvalidTableHeader;
    for (size_t i = 0; i < s.name.size(); ++i)
      d.name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(s.name[i])));
    d.typeLetter = static_cast<char>(std::toupper(static_cast<unsigned char>(s.typeLetter)));
    int width = s.width;
    int decimals = d.typeLetter == 'N' ? s.decimals : 0;
    // Logical, Date, Memo and Picture fields have fixed widths that replace whatever the caller
    // gave. A Memo or Picture field also changes the table's version, on which the memo file
    // depends.
    switch (d.typeLetter) {
      case 'L': width = 1; break;
      case 'D': width = 8; break;
      case 'M':
      case 'P':
        width = 10;
        header.version = kVersionWithMemo;
        break;
      default: break;
    }
    if (width < 1 || width > kMaxFieldWidth || decimals < 0 || decimals > 255 ||
        !numericDecimalsFit(d.typeLetter, width, decimals))
      return kErrInvalidTableHeader;
    d.width = static_cast<uint8_t>(width);
    d.decimals = static_cast<uint8_t>(decimals);
    // Adds up field widths only; the deletion byte is not in the sum.
    sum += width;
    header.fields.push_back(d);
  }
  if (sum > kMaxRecordWidth) return kErrInvalidTableHeader;
  todayForHeader(header.year, header.month, header.day);
  std::vector<uint8_t> bytes = encodeTableHeader(header);
  if (db.areas[slot]) {
    if (int err = closeTable(db, slot)) return err;
  }
  int file = fileCreate(name.c_str(), FM_READWRITE);
  if (file < 0) return lastFileError();
  long n = fileWrite(file, bytes.data(), static_cast<long>(bytes.size()));
  int closeResult = fileClose(file);
  // A failed close counts as a failed write, since the system may report a delayed write error
  // only then.
  if (n != static_cast<long>(bytes.size()) || closeResult != 0) return kErrFileWriteError;
  if (header.version == kVersionWithMemo) {
    // Made before the open, because openMemoFor would take over an existing memo file of that name
    // with its old texts.
    if (int err = createMemo(memoNameFor(name))) return err;
  }
  if (int err = openTable(db, slot, name)) return err;
  db.areas[slot]->eof = true;
  return 0;
}

// Ignores case by raising the argument to upper case, the form takeAlias stores. If two areas
// share an alias the lowest one is found. Areas from kUserAreas up are not searched, and -1 means
// no match.
int findAreaByAlias(const Database& db, const std::string& alias) {
  std::string upper;
  for (char c : alias) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int a = 0; a < kUserAreas; ++a)
    if (WorkArea* w = db.areas[a])
      if (upper == w->alias) return a;
  return -1;
}

}  // namespace quorix
