// In-process tests of the variable table: a small table and pool, a program
// image with a few symbols, and runtime errors turned into exceptions
// before any box is shown.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/variable_record.h"

namespace quorix::test {

struct RuntimeError {
  int number;
};

class VariablesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Sizes the table and pool (drops every variable).
  void configure(int records, int poolBytes);
  // Installs a program image whose symbols are `names` (area 11, or -1
  // with flag bit 7 when `runTimeArea`).
  void installSymbols(const std::vector<std::string>& names, bool runTimeArea = false);

  VariableRecord* character(const char* name, const std::string& text);
  VariableRecord* numeric(const char* name, double value, int decimals);
  // The error number `f` raises, or 0.
  template <typename F>
  int errorOf(F f) {
    try {
      f();
    } catch (const RuntimeError& e) {
      return e.number;
    }
    return 0;
  }

 private:
  std::vector<std::string> names_;
};

}  // namespace quorix::test
