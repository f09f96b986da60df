// One open table (a work area) and the table of work-area slots, with the
// engine operations on them. Every operation returns 0 or an error number;
// 39 (end of file) and 40 (beginning of file) are ordinary outcomes that
// the callers decide about.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/error_numbers.h"
#include "core/variable_record.h"
#include "db/compiled_block.h"
#include "db/database.h"
#include "db/memo_text.h"
#include "db/scope_walk.h"
#include "db/table_header.h"
#include "db/table_index.h"

namespace quorix {

struct MemoFile;

constexpr int kUserAreas = 10;   // slots 0..9 are the program's
constexpr int kTargetArea = 10;  // the engine's second table
constexpr int kAliasMax = 11;

// changeFlags bits.
constexpr uint8_t kRecordChanged = 0x02;
constexpr uint8_t kMemoChanged = 0x40;
constexpr uint8_t kMemoHeld = 0x80;

struct Relation {
  int child = 0;
  CompiledBlock expression;
  int valueType = 0;
  bool keyed = false;  // sought in the child's index, else a record number
};

struct TableFilter {
  int kind = 0;  // 0 plain, 1 keyed
  CompiledBlock condition;
  CompiledBlock key;
};

enum class LockKind : uint8_t { kNone, kRecord, kFile };

struct WorkArea {
  Database* database = nullptr;  // the database the area is open in
  std::string fileName;
  int tableFile = -1;
  MemoFile* memoFile = nullptr;
  bool appendPending = false;
  bool readOnly = false;      // the file or its directory refused writing
  bool countPending = false;  // the count of a write-behind append is not out
  uint8_t version = kVersionPlain;
  uint8_t updateYear = 0, updateMonth = 0, updateDay = 0;
  uint32_t recordCount = 0;
  uint16_t headerLength = 0;
  uint16_t recordWidth = 0;  // sum of the widths; a record is this + 1
  uint32_t recordNumber = 0;
  uint32_t previousRecord = 0;
  bool bof = true, eof = false;
  uint8_t changeFlags = 0;
  char deletedMark = ' ';
  int16_t found = 0;
  std::vector<uint8_t> recordBuffer;  // the record as on disk, then a NUL
  // The record as it was read or last written: the open indexes hold its
  // keys, whatever the program has changed in the buffer since.
  std::vector<uint8_t> savedImage;
  std::vector<std::unique_ptr<TableIndex>> indexes;  // first controls order
  std::vector<Relation> relations;
  std::vector<VariableRecord> fields;  // data points into recordBuffer
  // Memo and picture data of the current record, by field number.
  std::vector<std::unique_ptr<HeldMemo>> heldMemos;
  std::unique_ptr<TableFilter> filter;
  std::unique_ptr<ScopeWalk> locate;  // the last LOCATE's walk, for CONTINUE
  char alias[kAliasMax + 1] = {};
  int areaNumber = 0;
  LockKind lock = LockKind::kNone;
  uint32_t lockedRecord = 0;
  uint16_t formatRoutine = 0;  // SET FORMAT's routine for the record editor; 0 none

  uint32_t recordLength() const { return recordWidth + 1u; }
  int fieldCount() const { return static_cast<int>(fields.size()); }
};

inline WorkArea* workArea(const Database& db, int slot) {
  return slot >= 0 && slot < kWorkAreaSlots ? db.areas[slot] : nullptr;
}

// A field entry describing a column of a table to be created.
struct FieldSpec {
  std::string name;
  char typeLetter = 'C';
  int width = 10;
  int decimals = 0;
};

int openTable(Database& db, int slot, const std::string& name);
int closeTable(Database& db, int slot);
int createTable(Database& db, int slot, const std::string& name,
                const std::vector<FieldSpec>& specs);
void closeAllTables(Database& db);  // areas 0..10

int readRecord(WorkArea& w, uint32_t n);
int goTop(WorkArea& w);
int goBottom(WorkArea& w);
int skipForward(WorkArea& w);
int skipBackward(WorkArea& w);
int skip(WorkArea& w, long n);
int gotoRecord(WorkArea& w, uint32_t n);
int flushRecord(WorkArea& w, bool writeHeader);
int appendBlank(WorkArea& w, bool blankBuffer = true);
int cancelAppend(WorkArea& w);
// Drops the changes made to the current record: a pending append is
// cancelled, otherwise the record is read again from the file.
int rereadRecord(WorkArea& w);
// Writes back a changed record and frees held memo texts before a move.
int leaveRecord(WorkArea& w);
// Marks the current record deleted or active; changed only if it differs.
int setDeleted(WorkArea& w, bool deleted);

struct RecordInfo {
  uint32_t recordNumber = 0;  // as RECNO() shows it
  char deletedMark = 0;
};
RecordInfo recordInfo(const WorkArea* w);
int boundaryState(const WorkArea& w);  // 39 eof, else 40 bof, else 0

// Filter and relations of an area.
void setFilter(WorkArea& w, std::unique_ptr<TableFilter> filter);
int setRelation(WorkArea& w, int child, const CompiledBlock& expression, int valueType, bool keyed);
void clearRelations(WorkArea& w);

// Re-reads the record count from the header (another process may have
// appended); never lowers the count.
int refreshRecordCount(WorkArea& w);

// The alias of an area, and the area holding an alias (-1 if none).
int findAreaByAlias(const Database& db, const std::string& alias);

// Today's date for header stamps (years since 1900, month, day); tests may
// fix it.
void todayForHeader(uint8_t& year, uint8_t& month, uint8_t& day);

}  // namespace quorix
