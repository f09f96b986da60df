// SORT of 1 000 000 records on a Character and on a Numeric field, and
// COPY TO SDF and APPEND FROM SDF of them, beside SQLite doing the same
// work through its C API in the same run, with `cat` over the text file's
// bytes as the limit of any pass over them.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench_engine.h"
#include "core/value_type.h"
#include "db/database.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/record_copy.h"
#include "db/scope_walk.h"
#include "db/table_sort.h"
#include "db/text_transfer.h"
#include "db/work_area.h"

namespace {

// Both engines are fed rows computed from the record number alone, so their tables hold equal
// values without sharing a file. sourceTable() and sqliteDatabase() each build their table on
// first use and keep it for the run, and the timed loops then sort, export or import it. The text
// steps are chained through the scratch folder: COPY TO leaves OUT.TXT for cat and APPEND FROM,
// and the SQLite export leaves SQLITE.TXT for the SQLite import. The order of registration at the
// end therefore matters.
constexpr uint32_t kRecords = 1000000;

using namespace quorix;

std::string scratch() { return quorix::scratchFolder("bulk-bench"); }

const std::vector<FieldSpec> kFields = {
    {"NAME", 'C', 20, 0}, {"QTY", 'N', 8, 0}, {"PRICE", 'N', 10, 2}, {"OK", 'L', 1, 0}};

// Spreads record numbers over 12 lower-case letters, so that neighbouring records do not arrive
// already sorted. The unsigned product wraps at 2^32, which is harmless because the result still
// depends on i alone. For i = 1, x is 2654435761, whose remainder by 26 is 3, giving 'd'; x then
// becomes 102093683 + 1, whose remainder is 4, giving 'e'.
std::string nameOf(uint32_t i) {
  std::string s(12, 'a');
  uint32_t x = i * 2654435761u;
  for (char& c : s) {
    c = static_cast<char>('a' + x % 26);
    // Adding i back keeps x from running down to 0 after a few divisions, which would end most
    // names in a row of 'a'.
    x = x / 26 + i;
  }
  return s;
}

// The source table, made once.
const std::string& sourceTable() {
  // The initializer of a function-local static runs once, so the million records are written on
  // the first call only. The table is closed again, and callers open it by the returned path.
  static std::string path = [] {
    std::string p = scratch() + "/SOURCE.DBF";
    fileTableInit(20);
    createTable(database(), 0, p, kFields);
    WorkArea& w = *database().areas[0];
    BlockValue name, qty, price, ok;
    name.type = kTypeCharacter;
    qty.type = price.type = kTypeNumeric;
    ok.type = kTypeLogical;
    for (uint32_t i = 0; i < kRecords; ++i) {
      appendBlank(w);
      name.text = nameOf(i);
      // Gives whole numbers from -100000 to 99999, which fit the 8 columns of QTY: i = 0 gives
      // -100000 and i = 1 gives -92081. The SQLite loader repeats this formula, so a change here
      // must be made there too.
      qty.number = static_cast<double>((i * 7919u) % 200000) - 100000;
      price.number = (i % 10000) / 100.0;
      ok.logical = i % 2;
      storeFieldValue(w, w.fields[0], name);
      storeFieldValue(w, w.fields[1], qty);
      storeFieldValue(w, w.fields[2], price);
      storeFieldValue(w, w.fields[3], ok);
    }
    closeTable(database(), 0);
    return p;
  }();
  return path;
}

// Times opening the source, creating the target, sorting and closing both. The field argument is
// an index into kFields: 0 is NAME, 1 is QTY.
void quorixSort(benchmark::State& state, int field) {
  // Called before the loop so that building the table is not timed.
  const std::string source = sourceTable();
  for (auto _ : state) {
    openTable(database(), 0, source);
    createTable(database(), kTargetArea, scratch() + "/SORTED.DBF", kFields);
    ScopeWalk walk;
    walk.scope = kScopeAll;
    WorkArea& target = *database().areas[kTargetArea];
    // As the statement writes its target.
    beginBulkOutput(target);
    int err = sortRecords(*database().areas[0], target, {SortKey{field, false, false}}, walk);
    if (err || endBulkOutput(target)) state.SkipWithError("SORT failed");
    closeTable(database(), kTargetArea);
    closeTable(database(), 0);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_QuorixSortCharacter(benchmark::State& state) { quorixSort(state, 0); }
void BM_QuorixSortNumeric(benchmark::State& state) { quorixSort(state, 1); }

void BM_QuorixCopyToSdf(benchmark::State& state) {
  const std::string source = sourceTable();
  // Opened once outside the loop, so unlike the sort this measures the export without the opening.
  openTable(database(), 0, source);
  for (auto _ : state) {
    ScopeWalk walk;
    walk.scope = kScopeAll;
    if (exportRecords(*database().areas[0], walk, scratch() + "/OUT.TXT", {}, TextLayout::kSdf,
                      '"'))
      state.SkipWithError("COPY TO failed");
  }
  closeTable(database(), 0);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_QuorixAppendFromSdf(benchmark::State& state) {
  for (auto _ : state) {
    // Each pass creates its table before importing, so creating and closing it are part of the
    // measured time. The text comes from BM_QuorixCopyToSdf, which must have run earlier in the
    // same process because the scratch folder is new for each run.
    createTable(database(), 0, scratch() + "/IN.DBF", kFields);
    if (importRecords(*database().areas[0], scratch() + "/OUT.TXT", TextLayout::kSdf, {}))
      state.SkipWithError("APPEND FROM failed");
    closeTable(database(), 0);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// `cat` reading the text file COPY TO wrote: no pass over its bytes that
// goes through the file system can be faster.
void BM_CatTextFile(benchmark::State& state) {
  const std::string command = "cat " + scratch() + "/OUT.TXT > /dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
  // Counted in records rather than bytes, so the rate can be set directly beside those of COPY TO
  // and APPEND FROM. The time includes starting the shell and cat.
  state.SetItemsProcessed(state.iterations() * kRecords);
}

sqlite3* sqliteDatabase() {
  static sqlite3* db = [] {
    sqlite3* d = nullptr;
    sqlite3_open((scratch() + "/bench.sqlite").c_str(), &d);
    // Without a rollback journal or syncs SQLite spends its time on the rows rather than on
    // durability.
    sqlite3_exec(d, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
    sqlite3_exec(d, "CREATE TABLE t(name TEXT, qty INTEGER, price REAL, ok INTEGER)", nullptr,
                 nullptr, nullptr);
    // One transaction around all inserts; otherwise each INSERT would commit by itself.
    sqlite3_exec(d, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(d, "INSERT INTO t VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
    for (uint32_t i = 0; i < kRecords; ++i) {
      const std::string name = nameOf(i);
      sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(insert, 2, static_cast<int>((i * 7919u) % 200000) - 100000);
      sqlite3_bind_double(insert, 3, (i % 10000) / 100.0);
      sqlite3_bind_int(insert, 4, static_cast<int>(i % 2));
      sqlite3_step(insert);
      // A stepped statement has to be reset before it can be bound again for the next row.
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr);
    return d;
  }();
  return db;
}

void sqliteSort(benchmark::State& state, const char* column) {
  sqlite3* d = sqliteDatabase();
  // A column name cannot be a bound parameter, so it is pasted into the text. The rowid settles
  // ties in insertion order; qty has at most 200000 distinct values in a million rows, so ties are
  // common.
  const std::string sql =
      std::string("CREATE TABLE sorted AS SELECT * FROM t ORDER BY ") + column + ", rowid";
  for (auto _ : state) {
    sqlite3_exec(d, "DROP TABLE IF EXISTS sorted", nullptr, nullptr, nullptr);
    if (sqlite3_exec(d, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      state.SkipWithError(sqlite3_errmsg(d));
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_SqliteSortText(benchmark::State& state) { sqliteSort(state, "name"); }
void BM_SqliteSortInteger(benchmark::State& state) { sqliteSort(state, "qty"); }

// The same fixed columns written with stdio.
void BM_SqliteExportFixed(benchmark::State& state) {
  sqlite3* d = sqliteDatabase();
  for (auto _ : state) {
    // Each line is 20 + 8 + 10 + 1 = 39 columns plus CR and LF, 41 bytes in all.
    // BM_SqliteImportFixed cuts the lines at these same widths.
    FILE* out = std::fopen((scratch() + "/SQLITE.TXT").c_str(), "w");
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(d, "SELECT name, qty, price, ok FROM t", -1, &select, nullptr);
    while (sqlite3_step(select) == SQLITE_ROW)
      std::fprintf(out, "%-20s%8d%10.2f%c\r\n",
                   reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                   sqlite3_column_int(select, 1), sqlite3_column_double(select, 2),
                   sqlite3_column_int(select, 3) ? 'Y' : 'N');
    sqlite3_finalize(select);
    std::fclose(out);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_SqliteImportFixed(benchmark::State& state) {
  sqlite3* d = sqliteDatabase();
  for (auto _ : state) {
    // The table must exist before the INSERT below can be prepared, and dropping it first keeps
    // rows from an earlier pass out.
    sqlite3_exec(d,
                 "DROP TABLE IF EXISTS loaded; CREATE TABLE loaded(name TEXT, qty INTEGER, "
                 "price REAL, ok INTEGER); BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(d, "INSERT INTO loaded VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
    FILE* in = std::fopen((scratch() + "/SQLITE.TXT").c_str(), "r");
    // Longer than the 41 bytes of a line, so each fgets returns one whole line.
    char line[128];
    while (std::fgets(line, sizeof line, in)) {
      // Binds all 20 columns, so the padding spaces are stored with the name.
      sqlite3_bind_text(insert, 1, line, 20, SQLITE_TRANSIENT);
      // The columns have no separators, so each number is copied out at its width before it is
      // parsed: QTY at 20, PRICE at 28, and the OK letter at 38.
      sqlite3_bind_int(insert, 2, std::atoi(std::string(line + 20, 8).c_str()));
      sqlite3_bind_double(insert, 3, std::atof(std::string(line + 28, 10).c_str()));
      sqlite3_bind_int(insert, 4, line[38] == 'Y');
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    std::fclose(in);
    sqlite3_finalize(insert);
    sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

}  // namespace

// Benchmarks run in the order registered here. Each export has to stay ahead of the steps that
// read its file: COPY TO before cat and APPEND FROM, the SQLite export before the SQLite import.
BENCHMARK(BM_QuorixSortCharacter)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SqliteSortText)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QuorixSortNumeric)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SqliteSortInteger)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QuorixCopyToSdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SqliteExportFixed)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CatTextFile)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_QuorixAppendFromSdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SqliteImportFixed)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
