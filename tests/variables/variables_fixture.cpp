#include "tests/variables/variables_fixture.h"

#include <cstring>
#include <memory>

#include "core/errors.h"
#include "vm/evaluation_stack.h"
#include "vm/program_image.h"
#include "vm/statement_registers.h"
#include "core/value_type.h"
#include "vm/variables.h"

namespace quorix::test {
namespace {

void throwingHook(int number) { throw RuntimeError{number}; }

}  // namespace

void VariablesTest::SetUp() {
  setErrorHook(throwingHook);
  gStack.reset();
  gRegs.clauseArea = 0;
  gProgram.reset();
  configure(64, 4000);
}

void VariablesTest::TearDown() {
  releaseAllVariables();
  gProgram.reset();
  gStack.reset();
  setErrorHook(nullptr);
}

void VariablesTest::configure(int records, int poolBytes) {
  configureVariableStorage(records, poolBytes);
}

void VariablesTest::installSymbols(const std::vector<std::string>& names, bool runTimeArea) {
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
  image->symbols.push_back(SymbolRecord{});
  gProgram = std::move(image);
}

VariableRecord* VariablesTest::character(const char* name, const std::string& text) {
  VariableRecord* v = createVariableByName(name);
  storeCharacter(v, text.c_str(), text.size());
  return v;
}

VariableRecord* VariablesTest::numeric(const char* name, double value, int decimals) {
  VariableRecord* v = createVariableByName(name);
  storeNumeric(v, value, decimals);
  return v;
}

}  // namespace quorix::test
