/*
 * Sorts fixed-size records that need not all fit in memory. add() copies records into memory_, and
 * spill() writes them out as a sorted run whenever that is full. finish() then sorts what is left
 * in memory or, once a run exists, merges the runs down to one, and next() hands out records from
 * whichever of the two remains. Records that compare equal keep their input order through each
 * stage. next() gives kErrEndOfFile until finish() has been called.
 */
#include "db/record_sorter.h"

#include <algorithm>
#include <cstring>
#include <queue>

#include "core/error_numbers.h"

namespace quorix {

namespace {
constexpr size_t kReadBuffer = 64 * 1024;
const char* const kRunPrefix = "t1$";
}  // namespace

struct RecordSorter::Run {
  TemporaryFile file;
  uint64_t records = 0;
};

// Reads one run file in large blocks.
struct RecordSorter::Reader {
  Reader(Run& run, size_t size) : run(run), size(size) {
    // The buffer holds whole records only, so none is split across two reads: 100-byte records
    // give 655 of them, or 65500 bytes. A record larger than kReadBuffer gets a buffer of its own
    // size.
    buffer.resize(std::max(kReadBuffer / size, size_t{1}) * size);
  }
  // 0 with current() valid, 39 at the end.
  int advance() {
    if (taken >= run.records) return kErrEndOfFile;
    // The first call refills too, since filled is still 0. A refill overwrites the buffer, so the
    // caller must be done with the previous current by then.
    if (at + size > filled) {
      uint64_t left = (run.records - taken) * size;
      size_t want = static_cast<size_t>(std::min<uint64_t>(left, buffer.size()));
      if (int err = run.file.readAt(buffer.data(), want, static_cast<off_t>(offset))) return err;
      offset += want;
      filled = want;
      at = 0;
    }
    current = buffer.data() + at;
    at += size;
    ++taken;
    return 0;
  }
  Run& run;
  size_t size;
  std::vector<uint8_t> buffer;
  size_t filled = 0, at = 0;
  uint64_t offset = 0, taken = 0;
  const uint8_t* current = nullptr;
  size_t rank = 0;  // the run's place among the inputs
};

// The 4 bytes added to each record pay for its entry in order_: 16 MiB and 100-byte records give
// 16777216 / 104 = 161319 records a run. Capacity 0 marks too little memory, which add() reports.
RecordSorter::RecordSorter(size_t recordSize, Less less, size_t memory, std::string directory)
    : size_(recordSize ? recordSize : 1),
      less_(std::move(less)),
      capacity_(memory < kMinimumMemory ? 0 : std::max<size_t>(memory / (size_ + 4), 2)),
      directory_(std::move(directory)) {}

// Defined here because Run and Reader are still incomplete types in the header.
RecordSorter::~RecordSorter() = default;

// Sorts indices and not the records, so memory_ stays in input order and must be read through
// order_.
void RecordSorter::sortMemory() {
  order_.resize(used_);
  for (size_t i = 0; i < used_; ++i) order_[i] = static_cast<uint32_t>(i);
  const uint8_t* base = memory_.data();
  const size_t size = size_;
  // Stable, so records that compare equal keep the order they came in.
  std::stable_sort(order_.begin(), order_.end(),
                   [&](uint32_t a, uint32_t b) { return less_(base + a * size, base + b * size); });
}

// Callers make sure that used_ is above 0. It goes back to 0 only once the whole run is written,
// and memory_ keeps its size for the next run.
int RecordSorter::spill() {
  sortMemory();
  Run run;
  if (int err = run.file.create(kRunPrefix, directory_)) return err;
  std::vector<uint8_t> out;
  out.reserve(std::min(used_ * size_, kReadBuffer * 4));
  uint64_t offset = 0;
  for (size_t i = 0; i < used_; ++i) {
    const uint8_t* r = memory_.data() + order_[i] * size_;
    out.insert(out.end(), r, r + size_);
    if (out.size() >= kReadBuffer * 4 || i + 1 == used_) {
      if (int err = run.file.writeAt(out.data(), out.size(), static_cast<off_t>(offset)))
        return err;
      offset += out.size();
      out.clear();
    }
  }
  run.records = used_;
  runs_.push_back(std::move(run));
  ++runsWritten_;
  used_ = 0;
  return 0;
}

int RecordSorter::add(const uint8_t* record) {
  if (capacity_ == 0) return kErrOutOfMemoryOrTableFull;
  if (used_ == capacity_) {
    if (int err = spill()) return err;
  }
  // Grows by doubling, to 64 records and then 128, but not past capacity_, so a small sort does
  // not take the whole allowance.
  if (memory_.size() < (used_ + 1) * size_)
    memory_.resize(std::min(capacity_, std::max<size_t>(used_ * 2, 64)) * size_);
  std::memcpy(memory_.data() + used_ * size_, record, size_);
  ++used_;
  ++count_;
  return 0;
}

int RecordSorter::mergeInto(std::vector<Run>& inputs, Run& output) {
  if (int err = output.file.create(kRunPrefix, directory_)) return err;
  std::vector<std::unique_ptr<Reader>> readers;
  // priority_queue keeps the greatest element on top, so the comparison is reversed to bring up
  // the smallest record.
  auto greater = [this](const Reader* a, const Reader* b) {
    // Ties go to the earlier run, which holds the earlier records.
    if (less_(b->current, a->current)) return true;
    if (less_(a->current, b->current)) return false;
    return a->rank > b->rank;
  };
  std::priority_queue<Reader*, std::vector<Reader*>, decltype(greater)> heap(greater);
  for (Run& run : inputs) {
    readers.push_back(std::make_unique<Reader>(run, size_));
    readers.back()->rank = readers.size();
    int r = readers.back()->advance();
    if (r == 0)
      heap.push(readers.back().get());
    else if (r != kErrEndOfFile)
      return r;
  }
  std::vector<uint8_t> out;
  uint64_t offset = 0;
  while (!heap.empty()) {
    Reader* top = heap.top();
    // The reader must leave the heap before advance() changes current, because the heap is ordered
    // by it.
    heap.pop();
    out.insert(out.end(), top->current, top->current + size_);
    ++output.records;
    if (out.size() >= kReadBuffer * 4) {
      if (int err = output.file.writeAt(out.data(), out.size(), static_cast<off_t>(offset)))
        return err;
      offset += out.size();
      out.clear();
    }
    int r = top->advance();
    if (r == 0)
      heap.push(top);
    else if (r != kErrEndOfFile)
      return r;
  }
  if (!out.empty())
    if (int err = output.file.writeAt(out.data(), out.size(), static_cast<off_t>(offset)))
      return err;
  return 0;
}

int RecordSorter::finish() {
  finished_ = true;
  if (runs_.empty()) {
    sortMemory();
    memoryNext_ = 0;
    return 0;
  }
  if (used_ > 0)
    if (int err = spill()) return err;
  // Each pass merges neighbouring runs and keeps the groups in order, which the tie rule in
  // mergeInto() relies on. 40 runs become 3 (from 16, 16 and 8), then 1. Of 17 runs, the last is
  // alone in its group and moves on without being copied.
  while (runs_.size() > 1) {
    std::vector<Run> next;
    for (size_t from = 0; from < runs_.size(); from += kMergeWidth) {
      size_t to = std::min(from + kMergeWidth, runs_.size());
      if (to - from == 1) {
        next.push_back(std::move(runs_[from]));
        continue;
      }
      std::vector<Run> group;
      for (size_t i = from; i < to; ++i) group.push_back(std::move(runs_[i]));
      Run merged;
      if (int err = mergeInto(group, merged)) return err;
      next.push_back(std::move(merged));
    }
    runs_ = std::move(next);
  }
  // The reader holds a reference into runs_, so runs_ must stay unchanged while next() is in use.
  final_ = std::make_unique<Reader>(runs_.front(), size_);
  return 0;
}

int RecordSorter::next(const uint8_t*& record) {
  if (!finished_) return kErrEndOfFile;
  if (!final_) {
    if (memoryNext_ >= used_) return kErrEndOfFile;
    record = memory_.data() + order_[memoryNext_++] * size_;
    return 0;
  }
  int r = final_->advance();
  if (r == 0) record = final_->current;
  return r;
}

}  // namespace quorix
