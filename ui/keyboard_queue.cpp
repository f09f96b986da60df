/*
 * Holds two separate queues: keys stuffed by the program, and batch input from a script or from
 * stdin, which is read and parsed a line at a time when the pending input runs out. Key readers go
 * through nextScriptInput() and post the events they meet, so an event takes effect once the keys
 * before it are taken. resetBatchKeys() chooses the source.
 */
#include "ui/keyboard_queue.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <deque>

#include "ui/key_notation.h"
#include "ui/script_events.h"

namespace quorix {
namespace {

std::deque<int> gStuffed;

// Keys still to come in batch mode, and where more come from.
struct BatchKeys {
  std::deque<ScriptInput> pending;
  bool fromStdin = true;
  std::string stdinBuffer;
  bool stdinEnded = false;
};
BatchKeys gBatch;

// Reads stdin up to a whole line (or its end). Without `wait` only what is
// already there is read, so that polling never blocks.
bool readStdinLine(bool wait, std::string& line) {
  for (;;) {
    size_t end = gBatch.stdinBuffer.find('\n');
    if (end != std::string::npos) {
      line = gBatch.stdinBuffer.substr(0, end + 1);
      gBatch.stdinBuffer.erase(0, end + 1);
      return true;
    }
    // At the end of input a last line without a newline is still delivered, once.
    if (gBatch.stdinEnded) {
      if (gBatch.stdinBuffer.empty()) return false;
      line.swap(gBatch.stdinBuffer);
      gBatch.stdinBuffer.clear();
      return true;
    }
    // Polls with a zero timeout. If no more input is ready, a partial line stays in the buffer for
    // a later call.
    if (!wait) {
      pollfd fd{STDIN_FILENO, POLLIN, 0};
      if (::poll(&fd, 1, 0) <= 0) return false;
    }
    char buffer[4096];
    ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      gBatch.stdinEnded = true;
    } else {
      gBatch.stdinBuffer.append(buffer, static_cast<size_t>(n));
    }
  }
}

}  // namespace

void resetBatchKeys(bool scriptGiven, std::vector<ScriptInput> script) {
  gBatch = BatchKeys{};
  gBatch.fromStdin = !scriptGiven;
  gBatch.pending.assign(script.begin(), script.end());
}

bool nextScriptInput(bool wait, ScriptInput& out) {
  if (gBatch.pending.empty() && gBatch.fromStdin) {
    // Shows the output written so far before the read below may block.
    std::fflush(stdout);
    std::string line;
    // Loops because a line may give no input at all, for instance when its first token is bad.
    while (gBatch.pending.empty() && readStdinLine(wait, line)) {
      std::vector<ScriptInput> inputs;
      std::string error;
      // An error costs the rest of its line only: what was parsed before it is queued below.
      if (!parseInputScript(line, inputs, error))
        std::fprintf(stderr, "quorix: stdin keys: %s\n", error.c_str());
      gBatch.pending.insert(gBatch.pending.end(), inputs.begin(), inputs.end());
    }
  }
  if (gBatch.pending.empty()) return false;
  out = std::move(gBatch.pending.front());
  gBatch.pending.pop_front();
  return true;
}

int nextBatchKey(bool wait) {
  ScriptInput input;
  while (nextScriptInput(wait, input)) {
    if (input.isKey()) return input.key;
    postScriptEvent(input);
  }
  return 0;
}

int peekBatchKey() {
  for (;;) {
    ScriptInput input;
    if (!nextScriptInput(false, input)) return 0;
    if (!input.isKey()) {
      postScriptEvent(input);
      continue;
    }
    const int key = input.key;
    // Puts the key back in front so the next read gets it; events before it have been posted and
    // do not come again.
    gBatch.pending.push_front(std::move(input));
    return key;
  }
}

void stuffKeys(const std::string& text) {
  // Through unsigned char, a byte such as 0xE9 becomes key 233 and not a negative number.
  for (char c : text) gStuffed.push_back(static_cast<unsigned char>(c));
}

int takeStuffedKey() {
  if (gStuffed.empty()) return 0;
  int key = gStuffed.front();
  gStuffed.pop_front();
  return key;
}

int peekStuffedKey() { return gStuffed.empty() ? 0 : gStuffed.front(); }

bool hasStuffedKey() { return !gStuffed.empty(); }

void clearStuffedKeys() { gStuffed.clear(); }

}  // namespace quorix
