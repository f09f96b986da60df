// The one progress callback that every long operation (scoped REPLACE and
// DELETE, and later PACK, SORT, INDEX, COPY) reports through, every N
// records. The user interface installs it: it drives the progress window
// and serves window messages while the busy setting is on.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace quorix {

// done: records handled so far; total: records the operation expects (0
// when unknown); finished: the operation is over (the last call).
using ProgressCallback = std::function<void(uint32_t done, uint32_t total, bool finished)>;

void setProgressCallback(ProgressCallback callback, uint32_t every = 10);
bool progressCallbackInstalled();

// The title the running operation gives its progress window ("Index
// PEOPLE to BYNAME"), empty when it gives none.
const std::string& progressTitle();

// Counts the records of one operation and calls the callback every N.
class ProgressTicker {
 public:
  explicit ProgressTicker(uint32_t total, std::string title = "");
  // Tells the callback the operation is over, also when an error ends it.
  ~ProgressTicker();
  ProgressTicker(const ProgressTicker&) = delete;
  ProgressTicker& operator=(const ProgressTicker&) = delete;
  void tick();
  uint32_t done() const { return done_; }

 private:
  uint32_t total_;
  uint32_t done_ = 0;
  std::string savedTitle_;
};

}  // namespace quorix
