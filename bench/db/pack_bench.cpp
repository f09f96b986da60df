// PACK of 1 000 000 records with every second one deleted (the kept half
// written beside the table, synced and renamed over it), beside SQLite in
// the same run deleting the same half and compacting its file (DELETE,
// then VACUUM). Each side's table is made anew before its measured step.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_engine.h"
#include "db/database.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/table_io.h"
#include "db/table_rewrite.h"
#include "db/work_area.h"

namespace {

using namespace quorix;

constexpr uint32_t kRecords = 1000000;

std::string scratch() { return quorix::scratchFolder("pack-bench"); }

// A table of kRecords records, every second one marked deleted, written
// straight to the file in record order.
WorkArea& halfDeletedTable() {
  static bool init = false;
  if (!init) fileTableInit(20);
  init = true;
  Database& db = database();
  const std::string path = scratch() + "/P.DBF";
  createTable(db, 0, path, {{"NAME", 'C', 10, 0}, {"NUM", 'N', 10, 0}});
  WorkArea& w = *db.areas[0];
  for (uint32_t i = 1; i <= kRecords; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "N%09u", i);
    putText(w.fields[0], name, 10);
    putNumber(w.fields[1], i);
    w.recordBuffer[0] = i % 2 == 0 ? '*' : ' ';
    writeRecordBytes(w, i);
  }
  w.recordCount = kRecords;
  rewriteHeader(w);
  return w;
}

void BM_QuorixPack(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    WorkArea& w = halfDeletedTable();
    state.ResumeTiming();
    if (rewriteTable(w, false) != 0 || w.recordCount != kRecords / 2)
      state.SkipWithError("PACK failed");
    state.PauseTiming();
    closeTable(database(), 0);
    state.ResumeTiming();
  }
}

void BM_SqliteDeleteVacuum(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = scratch() + "/p.sqlite";
    std::remove(path.c_str());
    sqlite3* d = nullptr;
    sqlite3_open(path.c_str(), &d);
    // The same durability as PACK's: the file synced at the end.
    sqlite3_exec(d, "PRAGMA journal_mode=OFF; PRAGMA synchronous=NORMAL;", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(d, "CREATE TABLE p(id INTEGER, name TEXT, num REAL); BEGIN", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(d, "INSERT INTO p VALUES(?, ?, ?)", -1, &insert, nullptr);
    for (uint32_t i = 1; i <= kRecords; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "N%09u", i);
      sqlite3_bind_int(insert, 1, static_cast<int>(i));
      sqlite3_bind_text(insert, 2, name, -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(insert, 3, i);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    sqlite3_exec(d, "DELETE FROM p WHERE id % 2 = 0; VACUUM;", nullptr, nullptr, nullptr);
    state.PauseTiming();
    sqlite3_close(d);
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_QuorixPack)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqliteDeleteVacuum)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
