/*
 * Keeps one implementation pointer and one text-reader flag for each function index, in arrays
 * shared by every Runtime in the process. Setters fill them during registration, which has to come
 * before the first call of a function. A call checks the index, settles the argument count from
 * the descriptor or the stack, and hands over to the implementation, which pops the arguments
 * itself.
 */
#include "vm/function_table.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "language/keywords.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/statement_hooks.h"

namespace quorix {

namespace {

BuiltinFunction gBuiltins[kFunctionCount];
bool gTextReaders[kFunctionCount];

[[noreturn]] void notAvailable(int index) {
  char scratch[32];
  raiseErrorWithText(std::string("Function ") + functionName(index, scratch) +
                         "() is not available in this runtime",
                     kErrMalformedCodeOrMissing);
}

// The argument count a caller pushed, checked against the descriptor so that
// a function never pops values that belong to its caller.
int popArgumentCount(Runtime& rt, int index) {
  const FunctionDescriptor& d = kFunctionDescriptors[index];
  StackEntry e = popEntry(rt.stack);
  if (e.type != kTypeInteger || e.integer < d.fixed) raiseError(kErrMalformedCodeOrMissing);
  if (e.integer > d.fixed + d.optional) {
    char scratch[32];
    raiseErrorWithText(std::string("Too many arguments for ") + functionName(index, scratch) + "()",
                       kErrTooManyArguments);
  }
  // The count entry is already off the stack, so the depth covers just the values below it: a
  // count of 3 needs three more entries.
  if (rt.stack.depth() < e.integer) stackUnderflow();
  return e.integer;
}

}  // namespace

void setBuiltin(int index, BuiltinFunction function) {
  if (index >= 0 && index < kFunctionCount) gBuiltins[index] = function;
}

void setBuiltinByName(const char* name, BuiltinFunction function) {
  const Keyword* k = lookupKeyword(kFunctionTable, name, std::strlen(name));
  // An unknown name, a differently spelled entry or one of another class installs nothing and
  // raises no error.
  if (k && std::strcmp(k->name, name) == 0 && keywordClass(k->code) == 11)
    setBuiltin(keywordValue(k->code), function);
}

void markTextReader(const char* name) {
  const Keyword* k = lookupKeyword(kFunctionTable, name, std::strlen(name));
  if (k && std::strcmp(k->name, name) == 0 && keywordClass(k->code) == 11) {
    const int index = keywordValue(k->code);
    if (index >= 0 && index < kFunctionCount) gTextReaders[index] = true;
  }
}

bool readsTextOnly(int index) {
  return index >= 0 && index < kFunctionCount && gTextReaders[index];
}

void callBuiltin(Runtime& rt, int index) {
  if (index < 0 || index >= kFunctionCount) raiseError(kErrMalformedCodeOrMissing);
  const FunctionDescriptor& d = kFunctionDescriptors[index];
  // With `fixed` 1 and `optional` 2, counts 1 to 3 pass; without optional arguments no count is on
  // the stack.
  const int count = d.optional > 0 ? popArgumentCount(rt, index) : d.fixed;
  BuiltinFunction f = gBuiltins[index];
  if (!f) notAvailable(index);
  f(rt, count);
}

}  // namespace quorix
