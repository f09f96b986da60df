// The engine's one sort of fixed-size records: runs sorted in memory, and
// when more records come than the memory holds, each run goes to a
// temporary file and the runs are merged (at most kMergeWidth at a time).
// The index build sorts its entries with it; SORT and the others share it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/temporary_file.h"

namespace quorix {

class RecordSorter {
 public:
  using Less = std::function<bool(const uint8_t* a, const uint8_t* b)>;
  static constexpr size_t kDefaultMemory = size_t{16} << 20;
  static constexpr size_t kMinimumMemory = 2048;
  static constexpr size_t kMergeWidth = 16;

  // `directory`: where the run files go (empty: the system temporary
  // directory).
  RecordSorter(size_t recordSize, Less less, size_t memory = kDefaultMemory,
               std::string directory = "");
  ~RecordSorter();
  RecordSorter(const RecordSorter&) = delete;
  RecordSorter& operator=(const RecordSorter&) = delete;

  // 0, 9 when less memory than kMinimumMemory was given, or a file error.
  int add(const uint8_t* record);
  // Ends the input; then next() gives the records in order.
  int finish();
  // 0 with `record` pointing at the next one (valid until the next call),
  // 39 after the last.
  int next(const uint8_t*& record);
  size_t runsWritten() const { return runsWritten_; }
  uint64_t count() const { return count_; }

 private:
  struct Run;
  struct Reader;
  int spill();
  int mergeInto(std::vector<Run>& inputs, Run& output);
  void sortMemory();

  size_t size_;
  Less less_;
  size_t capacity_;  // records per memory run
  std::string directory_;
  std::vector<uint8_t> memory_;
  std::vector<uint32_t> order_;
  size_t used_ = 0;
  std::vector<Run> runs_;
  size_t runsWritten_ = 0;
  uint64_t count_ = 0;
  bool finished_ = false;
  size_t memoryNext_ = 0;  // with no run file, the next of the sorted memory
  std::unique_ptr<Reader> final_;
};

}  // namespace quorix
