/*
 * Gives each test a wired runtime with a small table and pool, and helpers that build symbols and
 * variables by name.
 */
#include "tests/variables/variables_fixture.h"

#include <cstring>
#include <memory>

#include "core/errors.h"
#include "core/value_type.h"
#include "host/wiring.h"
#include "vm/evaluation_stack.h"
#include "vm/program_image.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"

namespace quorix::test {
namespace {

// Throwing leaves the failing runtime call at once and carries the number to errorOf, which
// catches it.
void throwingHook(int number) { throw RuntimeError{number}; }

}  // namespace

void VariablesTest::SetUp() {
  wireRuntime(rt, *statements_);
  setErrorHook(throwingHook);
  configure(64, 4000);
}

void VariablesTest::TearDown() {
  // Variables go first, while the runtime is still wired and the hook still throws.
  releaseAllVariables(rt);
  setErrorHook(nullptr);
  unwireRuntime();
}

void VariablesTest::configure(int records, int poolBytes) {
  configureVariableStorage(rt, records, poolBytes);
}

void VariablesTest::installSymbols(const std::vector<std::string>& names, bool runTimeArea) {
  // The loop takes c_str() of the member's strings, not the argument's, so the pointers outlast
  // this call.
  names_ = names;
  auto image = std::make_unique<ProgramImage>();
  for (const std::string& n : names_) {
    SymbolRecord s{};
    s.name = n.c_str();
    s.area = runTimeArea ? -1 : kMemoryVarArea;
    s.flags = runTimeArea ? kSymbolAreaAtRunTime : 0;
    image->symbols.push_back(s);
  }
  image->symbolCount = static_cast<int>(names_.size());
  // A blank record ends the list uncounted: two names push three records and give a count of 2.
  image->symbols.push_back(SymbolRecord{});
  rt.program = std::move(image);
}

VariableRecord* VariablesTest::character(const char* name, const std::string& text) {
  VariableRecord* v = createVariableByName(rt, name);
  storeCharacter(rt, v, text.c_str(), text.size());
  return v;
}

VariableRecord* VariablesTest::numeric(const char* name, double value, int decimals) {
  VariableRecord* v = createVariableByName(rt, name);
  storeNumeric(rt, v, value, decimals);
  return v;
}

}  // namespace quorix::test
