// Feeds arbitrary text to the tokenizer in every keyword context, then
// compiles it as an expression and evaluates it. Runtime errors are
// expected outcomes; crashes, sanitizer reports and hangs are not.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/errors.h"
#include "core/unwind.h"
#include "core/value_settings.h"
#include "host/wiring.h"
#include "language/tokenizer.h"
#include "statements/statement_context.h"
#include "ui/frontend.h"
#include "vm/dispatcher.h"
#include "vm/display_text.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/item_listing.h"
#include "vm/runtime.h"
#include "vm/runtime_compiler.h"
#include "vm/variables.h"

namespace {

using namespace quorix;

struct FuzzError {};

void throwingHook(int) { throw FuzzError{}; }
void refuse(Runtime&, int) { throw FuzzError{}; }

// One runtime for the whole run, wired as a run is.
Runtime& runtime() {
  static const auto rt = std::make_unique<Runtime>();
  return *rt;
}

void define(const char* name, uint16_t type, const char* text, double number) {
  Runtime& rt = runtime();
  VariableRecord* v = createVariableByName(rt, name);
  StackEntry e{};
  e.type = type;
  if (type == kTypeCharacter) e.text = text;
  if (type == kTypeNumeric) e.numeric = number;
  if (type == kTypeInteger || type == kTypeLogical) e.integer = static_cast<int16_t>(number);
  if (type == kTypeDate) e.date = static_cast<int32_t>(number);
  assignValue(rt, v, e, 2);
}

bool setUp() {
  static StatementContext statements;
  wireRuntime(runtime(), statements);
  // As `quorix --batch` runs: a function that needs the console (GETSCROLL,
  // the cursor functions) gets the batch console instead of starting a
  // window system, which a fuzzing machine has no display for.
  FrontendOptions options;
  options.batch = true;
  options.keysGiven = true;
  options.answers.assign(6, "ignore");
  setFrontendOptions(options);
  setErrorHook(throwingHook);
  // The structure traps wait for a key; nothing here may wait.
  setBuiltin(193, refuse);
  setBuiltin(194, refuse);
  define("X", kTypeCharacter, "1 + 2", 0);
  define("M", kTypeCharacter, "&M", 0);
  define("S", kTypeCharacter, "abc", 0);
  define("N", kTypeNumeric, nullptr, 12.5);
  define("I", kTypeInteger, nullptr, 7);
  define("L", kTypeLogical, nullptr, 1);
  define("D", kTypeDate, nullptr, 726667);
  return true;
}

void reset() {
  Runtime& rt = runtime();
  rt.stack.reset();
  rt.dispatch.singleExpression = false;
  rt.dispatch.resumeStart = rt.dispatch.resumeIp = nullptr;
  rt.values = ValueSettings{};
}

void tokenize(const char* text, int context) {
  Tokenizer t;
  t.setSource(text);
  t.setContext(static_cast<KeywordContext>(context));
  try {
    for (int i = 0; i < 4096; ++i) {
      const int cls = t.next();
      if (cls == kTokenEnd) break;
      if (i % 7 == 3) {
        t.unread();
        t.next();
      }
      if (cls == kTokenMacro) {
        char macro[kTokenTextMax + 1];
        t.readMacroText(true, macro);
      }
    }
  } catch (const FuzzError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = setUp();
  (void)ready;
  // The first byte picks settings, the rest is the text.
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (int context = 0; context <= 3; ++context) tokenize(text.c_str(), context);
  reset();
  Runtime& rt = runtime();
  rt.values.exact = data[0] & 1;
  rt.values.dateFormat = static_cast<int16_t>((data[0] >> 1) % 14);
  rt.values.century = (data[0] >> 5) & 1;
  rt.values.decimals = static_cast<int16_t>((data[0] >> 6) * 3);
  try {
    CodeBuffer buffer;
    compileText(rt, text.c_str(), buffer);
    listItems(buffer.words + 2, buffer.count - 2);
    CompileAndRun(rt, text.c_str());
    while (!rt.stack.empty()) valueToText(rt);
  } catch (const FuzzError&) {
  } catch (const ProcessExit&) {
    // QUIT-like ends (a key wait with no keys left) stop the run, not the
    // fuzzer.
  }
  reset();
  return 0;
}
