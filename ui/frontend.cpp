/*
 * Keeps the front-end options and hands their keys and answers to the batch queues. The key script
 * is parsed before either queue is reset, and one that does not parse ends the run with code 2.
 */
#include "ui/frontend.h"

#include <cstdio>
#include <vector>

#include "core/unwind.h"
#include "ui/batch_answers.h"
#include "ui/key_notation.h"
#include "ui/keyboard_queue.h"

namespace quorix {
namespace {

FrontendOptions gOptions;

}  // namespace

void setFrontendOptions(const FrontendOptions& options) {
  gOptions = options;
  std::vector<ScriptInput> keys;
  if (options.keysGiven) {
    std::string error;
    if (!parseInputScript(options.keys, keys, error)) {
      std::fprintf(stderr, "quorix: --keys: %s\n", error.c_str());
      throw ProcessExit{2};
    }
  }
  // Called without --keys too: the flag tells an empty script from none at all.
  resetBatchKeys(options.keysGiven, std::move(keys));
  batchAnswers().reset(options.answers);
}

const FrontendOptions& frontendOptions() { return gOptions; }

bool batchMode() { return gOptions.batch; }

}  // namespace quorix
