/*
 * Keeps one callback, its interval and the current title in globals shared by all tickers. A
 * ticker swaps its title in and puts the previous one back when destroyed, so nested tickers must
 * end in reverse order.
 */
#include "db/progress.h"

#include <utility>

namespace quorix {

namespace {
ProgressCallback gCallback;
uint32_t gEvery = 10;
std::string gTitle;
}  // namespace

void setProgressCallback(ProgressCallback callback, uint32_t every) {
  gCallback = std::move(callback);
  // Zero becomes 1, because tick() divides by it.
  gEvery = every ? every : 1;
}

bool progressCallbackInstalled() { return static_cast<bool>(gCallback); }

const std::string& progressTitle() { return gTitle; }

ProgressTicker::ProgressTicker(uint32_t total, std::string title) : total_(total) {
  savedTitle_ = std::exchange(gTitle, std::move(title));
}

ProgressTicker::~ProgressTicker() {
  // Only an operation that reported progress has anything to close.
  if (gCallback && done_ >= gEvery) gCallback(done_, total_, true);
  gTitle = std::move(savedTitle_);
}

void ProgressTicker::tick() {
  ++done_;
  if (gCallback && done_ % gEvery == 0) gCallback(done_, total_, false);
}

}  // namespace quorix
