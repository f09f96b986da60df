// INKEY([secs]): a key from the key reader, in the language's traditional
// key numbers.
#include "library/key_functions.h"

#include <chrono>
#include <thread>

#include "ui/frontend.h"
#include "ui/keyboard.h"
#include "ui/outside_messages.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/operands.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

constexpr int kLongestWait = 600;  // seconds; longer or negative waits do not wait

struct Translation {
  int code, inkey;
};

// Runtime key codes that INKEY() reports under their traditional numbers.
constexpr Translation kTranslations[] = {
    {528, 1},  {529, 5}, {530, 18}, {531, 19}, {533, 4}, {534, 6},  {535, 24}, {536, 3},
    {537, 22}, {538, 7}, {541, 31}, {542, 26}, {544, 2}, {545, 23}, {547, 30},
};

int toInkeyNumber(int code) {
  for (const Translation& t : kTranslations)
    if (t.code == code) return t.inkey;
  return code;
}

int readWithin(int seconds) {
  if (seconds == 0) return waitKey();
  int key = pollKey();
  if (key || seconds < 0 || seconds > kLongestWait || batchMode()) return key;
  // A batch run has no one to type: one look is all a wait can give.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if ((key = pollKey()) != 0) return key;
    serveWhileWaiting();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return 0;
}

void fnInkey(Runtime& rt, int count) {
  int key;
  if (count == 0) {
    key = pollKey();
  } else {
    key = readWithin(popInteger32(rt));
  }
  pushInteger(rt.stack, static_cast<int16_t>(toInkeyNumber(key)));
}

}  // namespace

void registerKeyFunctions() {
  setBuiltinByName("INKEY", fnInkey);
  registerEventFunctions();
}

}  // namespace quorix
