// Index speed: building an index over 1 000 000 Character and Numeric
// keys, 1 000 000 random SEEKs, and a full SKIP scan in key order, beside
// SQLite (through its C API, in the same binary and run) doing the same:
// CREATE INDEX, indexed point queries and an ORDER BY walk of the index.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_engine.h"
#include "core/value_type.h"
#include "db/database.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/index_build.h"
#include "db/index_file.h"
#include "db/index_seek.h"
#include "db/work_area.h"

namespace {

using namespace quorix;

// Both engines get the same million rows, computed from the record number, and each benchmark
// makes the index it needs before its timed loop or, for the build tests, inside it. On the quorix
// side table() keeps one table open in area 0, build() makes an index over one of its fields, and
// the seek and scan tests hang that index on the work area. Key values reach the engine through
// the evaluate hook, which has to be installed before any index is built. The seek and scan tests
// count their hits and report an error when the count is short, so a fast but wrong run does not
// pass.
constexpr uint32_t kRecords = 1000000;
constexpr uint32_t kSeeks = 1000000;

std::string scratch() { return quorix::scratchFolder("index-bench"); }

// Key names: "K" and 9 digits of a scrambled record number.
std::string keyOf(uint32_t i) {
  // The product wraps at 2^32 and is then reduced, and the zero padding keeps text order equal to
  // number order. For i = 2 the product 5308871522 wraps to 1013904226, the remainder is 13904219,
  // and the key is K013904219. The seek tests recompute keys with this function instead of storing
  // them.
  char text[16];
  std::snprintf(text, sizeof text, "K%09u", (i * 2654435761u) % 1000000007u);
  return text;
}

// Blocks [10][3][field][0][0][-2]: the value of one field, as the key.
CompiledBlock fieldBlock(int field) { return {10, 3, static_cast<int16_t>(field), 0, 0, -2}; }

// Supplies the hook that turns a compiled key block into a value. It understands only the blocks
// fieldBlock() makes: it takes the field number from the third element and ignores the rest.
void installEvaluator() {
  Database& db = database();
  db.hooks.evaluate = [&db](const CompiledBlock& b, int area, BlockValue& out) {
    // For fieldBlock(1) b[2] is 1, which selects NUM. The value is read from whatever record the
    // area holds at that moment, and at() throws if the number is outside the field list.
    VariableRecord& f = db.areas[area]->fields.at(static_cast<size_t>(b[2]));
    if (f.type == kTypeNumeric) {
      out.type = kTypeNumeric;
      out.number = fieldNumber(f);
    } else {
      out.type = kTypeCharacter;
      out.text = fieldText(f);
    }
    return 0;
  };
}

// Builds K.DBF on the first call and returns area 0 with the table open on every call. The table
// stays open between benchmarks, so indexes attached to it would carry over unless a benchmark
// clears them.
WorkArea& table() {
  static bool made = false;
  if (!made) {
    // Both must come before the first table is created and the first key evaluated, and are needed
    // once per process.
    fileTableInit(20);
    installEvaluator();
  }
  const std::string path = scratch() + "/K.DBF";
  if (!made) {
    createTable(database(), 0, path, {{"NAME", 'C', 10, 0}, {"NUM", 'N', 10, 0}});
    WorkArea& w = *database().areas[0];
    BlockValue name, num;
    name.type = kTypeCharacter;
    num.type = kTypeNumeric;
    for (uint32_t i = 0; i < kRecords; ++i) {
      appendBlank(w);
      name.text = keyOf(i);
      // Scatters the numeric keys over 0 to 999999: i = 1 gives 40503 and i = 25 gives 12575.
      // sqliteTable() uses the same formula.
      num.number = static_cast<double>((i * 40503u) % kRecords);
      storeFieldValue(w, w.fields[0], name);
      storeFieldValue(w, w.fields[1], num);
    }
    closeTable(database(), 0);
    made = true;
  }
  // True right after the table was made and closed above; later calls find the area occupied and
  // skip the opening.
  if (!database().areas[0]) openTable(database(), 0, path);
  return *database().areas[0];
}

// Creates the index file and fills it, and hands ownership to the caller. The key text and the key
// block must name the same field: 0 is NAME, anything else NUM.
std::unique_ptr<IndexFile> build(WorkArea& w, const char* name, int field) {
  IndexDefinition d;
  d.keyText = field == 0 ? "NAME" : "NUM";
  d.keyCode = fieldBlock(field);
  goTop(w);
  std::unique_ptr<IndexFile> index;
  IndexFile::create(w, scratch() + "/" + name, d, index);
  buildIndex(*index);
  return index;
}

void BM_QuorixBuildCharacter(benchmark::State& state) {
  WorkArea& w = table();
  // The returned index is dropped at once, so destroying it is part of the timed step and happens
  // before a further pass creates the same file.
  for (auto _ : state) build(w, "NAME.NDX", 0);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_QuorixBuildNumeric(benchmark::State& state) {
  WorkArea& w = table();
  for (auto _ : state) build(w, "NUM.NDX", 1);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_QuorixSeek(benchmark::State& state) {
  WorkArea& w = table();
  // Lets go of any attached index before its file is built anew; the building itself is not timed.
  w.indexes.clear();
  w.indexes.push_back(build(w, "NAME.NDX", 0));
  // The SQLite seek test uses the same seed, so both engines look up the same keys in the same
  // order.
  std::mt19937 random(1);
  uint64_t found = 0;
  for (auto _ : state) {
    for (uint32_t i = 0; i < kSeeks; ++i) {
      BlockValue key;
      key.type = kTypeCharacter;
      key.text = keyOf(random() % kRecords);
      seekRecord(w, key, false);
      found += w.found;
    }
  }
  w.indexes.clear();
  // Every key comes from a record number below kRecords, so each seek has to succeed and the total
  // is known beforehand.
  if (found != uint64_t{kSeeks} * static_cast<uint64_t>(state.iterations()))
    state.SkipWithError("a key was not found");
  state.SetItemsProcessed(state.iterations() * kSeeks);
}

void BM_QuorixOrderedScan(benchmark::State& state) {
  WorkArea& w = table();
  w.indexes.clear();
  w.indexes.push_back(build(w, "NAME.NDX", 0));
  uint64_t records = 0;
  for (auto _ : state) {
    // The loop ends on an error code or at end of file; the count below tells a full walk from one
    // cut short.
    for (int r = goTop(w); r == 0 && !w.eof; r = skip(w, 1)) ++records;
  }
  w.indexes.clear();
  if (records != uint64_t{kRecords} * static_cast<uint64_t>(state.iterations()))
    state.SkipWithError("scan lost records");
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// ---- SQLite ---------------------------------------------------------------

sqlite3* sqliteTable() {
  // Loads the rows once, in a single transaction, from the same formulas as table().
  static sqlite3* db = [] {
    sqlite3* d = nullptr;
    sqlite3_open((scratch() + "/k.sqlite").c_str(), &d);
    sqlite3_exec(d, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
    sqlite3_exec(d, "CREATE TABLE k(name TEXT, num REAL); BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(d, "INSERT INTO k VALUES(?, ?)", -1, &insert, nullptr);
    for (uint32_t i = 0; i < kRecords; ++i) {
      std::string name = keyOf(i);
      sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(insert, 2, static_cast<double>((i * 40503u) % kRecords));
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr);
    return d;
  }();
  return db;
}

void sqliteIndex(const char* column) {
  sqlite3* d = sqliteTable();
  std::string name = std::string("k_") + column;
  // The build, seek and scan tests all come through here, so an index of this name may already
  // exist and CREATE INDEX would then fail.
  sqlite3_exec(d, ("DROP INDEX IF EXISTS " + name).c_str(), nullptr, nullptr, nullptr);
  sqlite3_exec(d, ("CREATE INDEX " + name + " ON k(" + column + ")").c_str(), nullptr, nullptr,
               nullptr);
}

void BM_SqliteBuildCharacter(benchmark::State& state) {
  // Loads the table ahead of the loop; otherwise the first build would be charged for the inserts.
  sqliteTable();
  for (auto _ : state) sqliteIndex("name");
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_SqliteBuildNumeric(benchmark::State& state) {
  sqliteTable();
  for (auto _ : state) sqliteIndex("num");
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_SqliteSeek(benchmark::State& state) {
  sqliteIndex("name");
  sqlite3* d = sqliteTable();
  sqlite3_stmt* query = nullptr;
  // LIMIT 1 stops at the first match, as a SEEK does. The index does not hold num, so asking for
  // it makes SQLite fetch the row as well.
  sqlite3_prepare_v2(d, "SELECT rowid, num FROM k WHERE name = ? LIMIT 1", -1, &query, nullptr);
  std::mt19937 random(1);
  uint64_t found = 0;
  for (auto _ : state) {
    for (uint32_t i = 0; i < kSeeks; ++i) {
      std::string key = keyOf(random() % kRecords);
      sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(query) == SQLITE_ROW) ++found;
      // Needed before the next bind, which SQLite refuses while a statement is still in the middle
      // of its rows.
      sqlite3_reset(query);
    }
  }
  sqlite3_finalize(query);
  if (found != uint64_t{kSeeks} * static_cast<uint64_t>(state.iterations()))
    state.SkipWithError("a key was not found");
  state.SetItemsProcessed(state.iterations() * kSeeks);
}

void BM_SqliteOrderedScan(benchmark::State& state) {
  sqliteIndex("name");
  sqlite3* d = sqliteTable();
  sqlite3_stmt* query = nullptr;
  // INDEXED BY makes the preparation fail rather than fall back to sorting the table, so what is
  // timed is a walk of the index.
  sqlite3_prepare_v2(d, "SELECT name, num FROM k INDEXED BY k_name ORDER BY name", -1, &query,
                     nullptr);
  uint64_t rows = 0;
  for (auto _ : state) {
    while (sqlite3_step(query) == SQLITE_ROW) ++rows;
    sqlite3_reset(query);
  }
  sqlite3_finalize(query);
  if (rows != uint64_t{kRecords} * static_cast<uint64_t>(state.iterations()))
    state.SkipWithError("scan lost rows");
  state.SetItemsProcessed(state.iterations() * kRecords);
}

}  // namespace

// Each quorix test is followed by its SQLite counterpart. Every benchmark prepares its own table
// and index, so none depends on an earlier one.
BENCHMARK(BM_QuorixBuildCharacter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteBuildCharacter)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuorixBuildNumeric)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteBuildNumeric)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuorixSeek)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteSeek)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuorixOrderedScan)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteOrderedScan)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
