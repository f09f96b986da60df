// Engine speed: appending 1 000 000 records, a SUM-style scan of them and
// 1 000 000 random GOs, with the machine's memcpy bandwidth beside the
// scan as its limit, and (when available) the same work done by the
// xbase64 library on the same machine in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench_engine.h"
#include "core/value_type.h"
#include "db/database.h"
#include "db/field_text.h"
#include "db/file_layer.h"
#include "db/work_area.h"

#ifdef QUORIX_BENCH_XBASE64
#include <xbase64/xbase64.h>
#endif

namespace {

constexpr uint32_t kRecords = 1000000;
constexpr int kRecordLength = 1 + 20 + 8 + 10 + 1;  // NAME QTY PRICE OK

std::string scratch() { return quorix::scratchFolder("bench"); }

using namespace quorix;

void appendRecords(const std::string& path) {
  fileTableInit(20);
  createTable(database(), 0, path,
              {{"NAME", 'C', 20, 0}, {"QTY", 'N', 8, 0}, {"PRICE", 'N', 10, 2}, {"OK", 'L', 1, 0}});
  WorkArea& w = *database().areas[0];
  BlockValue name, qty, price, ok;
  name.type = kTypeCharacter;
  qty.type = price.type = kTypeNumeric;
  ok.type = kTypeLogical;
  for (uint32_t i = 0; i < kRecords; ++i) {
    appendBlank(w);
    name.text = "item";
    qty.number = i % 1000;
    price.number = (i % 10000) / 100.0;
    ok.logical = i % 2;
    storeFieldValue(w, w.fields[0], name);
    storeFieldValue(w, w.fields[1], qty);
    storeFieldValue(w, w.fields[2], price);
    storeFieldValue(w, w.fields[3], ok);
  }
  closeTable(database(), 0);
}

void BM_QuorixAppend(benchmark::State& state) {
  for (auto _ : state) appendRecords(scratch() + "/Q.DBF");
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_QuorixSumScan(benchmark::State& state) {
  fileTableInit(20);
  openTable(database(), 0, scratch() + "/Q.DBF");
  WorkArea& w = *database().areas[0];
  double sum = 0;
  for (auto _ : state) {
    // A scan runs with the table in read-ahead mode, as SUM does.
    fileSetMode(w.tableFile, FM_READAHEAD | FM_READWRITE);
    sum = 0;
    for (int r = goTop(w); r == 0; r = skip(w, 1)) sum += fieldNumber(w.fields[2]);
    fileSetMode(w.tableFile, FM_READWRITE);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["sum"] = sum;
  state.SetItemsProcessed(state.iterations() * w.recordCount);
  state.SetBytesProcessed(state.iterations() * int64_t(w.recordCount) * kRecordLength);
  closeTable(database(), 0);
}

void BM_QuorixRandomGo(benchmark::State& state) {
  fileTableInit(20);
  openTable(database(), 0, scratch() + "/Q.DBF");
  WorkArea& w = *database().areas[0];
  std::mt19937 rng(42);
  double sum = 0;
  for (auto _ : state) {
    for (uint32_t i = 0; i < kRecords; ++i) {
      gotoRecord(w, 1 + rng() % w.recordCount);
      sum += fieldNumber(w.fields[1]);
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * kRecords);
  closeTable(database(), 0);
}

// Copying the table's bytes once from memory to memory: no scan of them
// can be faster.
void BM_MemcpyTableBytes(benchmark::State& state) {
  size_t bytes = size_t(kRecords) * kRecordLength;
  std::vector<char> from(bytes, 'x'), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * int64_t(bytes));
}

#ifdef QUORIX_BENCH_XBASE64
xbSchema kSchema[] = {{"NAME", XB_CHAR_FLD, 20, 0},
                      {"QTY", XB_NUMERIC_FLD, 8, 0},
                      {"PRICE", XB_NUMERIC_FLD, 10, 2},
                      {"OK", XB_LOGICAL_FLD, 1, 0},
                      {"", 0, 0, 0}};

void BM_Xbase64Append(benchmark::State& state) {
  for (auto _ : state) {
    xbXBase x;
    xbDbf d(&x);
    d.AutoLockOff();
    std::string path = scratch() + "/X.DBF";
    d.CreateDatabase(path.c_str(), kSchema, XB_OVERLAY);
    for (uint32_t i = 0; i < kRecords; ++i) {
      d.BlankRecord();
      d.PutField(static_cast<xbShort>(0), "item");
      d.PutDoubleField(static_cast<xbShort>(1), i % 1000);
      d.PutDoubleField(static_cast<xbShort>(2), (i % 10000) / 100.0);
      d.PutField(static_cast<xbShort>(3), i % 2 ? "T" : "F");
      d.AppendRecord();
    }
    d.CloseDatabase();
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// xbase64 scans and positions in the table quorix wrote: the same bytes,
// and its sum checks that it reads them as we do. (The tables it writes
// itself carry field widths of 0 in their descriptors, which no reader,
// ours included, accepts.)
void BM_Xbase64SumScan(benchmark::State& state) {
  xbXBase x;
  xbDbf d(&x);
  d.AutoLockOff();
  std::string path = scratch() + "/Q.DBF";
  d.OpenDatabase(path.c_str());
  double sum = 0;
  long count = 0;
  for (auto _ : state) {
    sum = 0;
    count = 0;
    for (int r = d.GetFirstRecord(); r == XB_NO_ERROR; r = d.GetNextRecord()) {
      sum += d.GetDoubleField(static_cast<xbShort>(2));
      ++count;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["sum"] = sum;
  state.SetItemsProcessed(state.iterations() * count);
  state.SetBytesProcessed(state.iterations() * count * kRecordLength);
  d.CloseDatabase();
}

void BM_Xbase64RandomGo(benchmark::State& state) {
  xbXBase x;
  xbDbf d(&x);
  d.AutoLockOff();
  std::string path = scratch() + "/Q.DBF";
  d.OpenDatabase(path.c_str());
  long records = d.NoOfRecords();
  std::mt19937 rng(42);
  double sum = 0;
  for (auto _ : state) {
    for (uint32_t i = 0; i < kRecords; ++i) {
      d.GetRecord(1 + rng() % records);
      sum += d.GetDoubleField(static_cast<xbShort>(1));
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * kRecords);
  d.CloseDatabase();
}
#endif

}  // namespace

BENCHMARK(BM_QuorixAppend)->Iterations(1)->Unit(benchmark::kMillisecond);
#ifdef QUORIX_BENCH_XBASE64
BENCHMARK(BM_Xbase64Append)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(BM_QuorixSumScan)->Iterations(3)->Unit(benchmark::kMillisecond);
#ifdef QUORIX_BENCH_XBASE64
BENCHMARK(BM_Xbase64SumScan)->Iterations(3)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(BM_MemcpyTableBytes)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuorixRandomGo)->Iterations(1)->Unit(benchmark::kMillisecond);
#ifdef QUORIX_BENCH_XBASE64
BENCHMARK(BM_Xbase64RandomGo)->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

BENCHMARK_MAIN();
