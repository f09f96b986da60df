// Runtime errors raised by shared code that the compiler calls (the
// tokenizer and the expression compiler raise through the error routine):
// while a source file is compiled they become C++ exceptions that the
// compiler turns into diagnostics, instead of the runtime's error box.
#pragma once
#include <string>

#include "core/errors.h"

namespace quorix {

struct RaisedError {
  int number;
  std::string description;  // what raiseErrorWithText attached, or empty
};

// Installs the converting hook for its lifetime and then puts back the
// hook that was in force.
class RaisedErrorScope {
 public:
  RaisedErrorScope();
  ~RaisedErrorScope();
  RaisedErrorScope(const RaisedErrorScope&) = delete;
  RaisedErrorScope& operator=(const RaisedErrorScope&) = delete;

 private:
  ErrorHook previous_;
};

}  // namespace quorix
