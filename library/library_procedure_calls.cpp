// A call names the library, then the procedure, then up to 18 arguments,
// in source order (the library lies deepest on the stack). Each argument
// reaches the procedure as the C type of its value:
//   Integer, Logical   int (Logical as 0 or 1)
//   Date               long (its 32-bit day number)
//   Numeric            double
//   Character          char*, to a private copy of at least 256 bytes that
//                      the procedure may write into (the program's own
//                      text is never handed out)
// and the procedure's result is read as int (DLLINTEGER), long (DLLLONG),
// const double* (DLLDOUBLE) or const char* (DLLSTRING).
#include "library/library_procedure_calls.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/paths.h"
#include "core/value_type.h"
#include "platform/foreign_call.h"
#include "platform/shared_library.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"
#include "vm/temporaries.h"

namespace quorix {

namespace {

using platform::ForeignArgument;
using platform::ForeignResult;
using platform::ForeignValue;
using platform::SharedLibrary;

enum class Result { Integer, Long, Double, String };

const char* functionName(Result r) {
  switch (r) {
    case Result::Integer: return "DLLINTEGER()";
    case Result::Long: return "DLLLONG()";
    case Result::Double: return "DLLDOUBLE()";
    case Result::String: break;
  }
  return "DLLSTRING()";
}

// The libraries opened during the run, by the directory they were looked
// for in and the name the program gave.
std::map<std::pair<std::string, std::string>, std::unique_ptr<SharedLibrary>>& loadedLibraries() {
  static std::map<std::pair<std::string, std::string>, std::unique_ptr<SharedLibrary>> libraries;
  return libraries;
}

// The text of a Character or Memo entry; a null text raises 75, as the
// pop of any string does.
const char* textOf(const StackEntry& e) {
  if (!e.text) raiseError(kErrNullStringOrUnusableType);
  return e.text;
}

// Where a bare library name is looked for first: the program's directory
// (the current one when the program was named without a directory).
std::string libraryDirectory() {
  std::string dir = programDirectory();
  return dir.empty() ? std::string("./") : dir;
}

SharedLibrary& openLibrary(Result r, const std::string& name) {
  const std::string dir = libraryDirectory();
  auto& slot = loadedLibraries()[{dir, name}];
  if (!slot) {
    std::string why;
    slot = SharedLibrary::open(name, dir, why);
    if (!slot) {
      loadedLibraries().erase({dir, name});
      raiseErrorWithText(std::string(functionName(r)) + ": " + why, kErrNotFoundOrRenameFailed);
    }
  }
  return *slot;
}

void* findProcedure(Result r, const SharedLibrary& library, const std::string& libraryName,
                    const StackEntry& e) {
  if (e.type != kTypeCharacter && e.type != kTypeMemo) {
    // Shared libraries have no numbered entry points.
    const long number = e.type == kTypeInteger   ? e.integer
                        : e.type == kTypeNumeric ? long(e.numeric)
                                                 : 0;
    raiseErrorWithText(std::string(functionName(r)) + ": procedure number " +
                           std::to_string(number) + ": library procedures are found by name only",
                       kErrNotFoundOrRenameFailed);
  }
  const std::string name = textOf(e);
  void* procedure = library.procedure(name);
  if (!procedure)
    raiseErrorWithText(
        std::string(functionName(r)) + ": procedure " + name + " not found in " + libraryName,
        kErrNotFoundOrRenameFailed);
  return procedure;
}

// The C value of argument `number` (from 1); Character values get a
// private buffer in `buffers`.
ForeignArgument argumentOf(Result r, const StackEntry& e, int number,
                           std::vector<std::unique_ptr<char[]>>& buffers) {
  switch (e.type) {
    case kTypeInteger: return platform::foreignInt(e.integer);
    case kTypeLogical: return platform::foreignInt(e.integer != 0 ? 1 : 0);
    case kTypeDate: return platform::foreignLong(e.date);
    case kTypeNumeric: return platform::foreignDouble(e.numeric);
    case kTypeCharacter: {
      const size_t length = std::strlen(textOf(e));
      const size_t size = length + 1 > kTemporarySize ? length + 1 : kTemporarySize;
      buffers.push_back(std::make_unique<char[]>(size));
      std::memcpy(buffers.back().get(), e.text, length + 1);
      return platform::foreignPointer(buffers.back().get());
    }
    default: break;
  }
  raiseErrorWithText(std::string(functionName(r)) + ": argument " + std::to_string(number) +
                         " is of type " + typeName(e.type) +
                         ", which a library procedure cannot take; no call was made",
                     kErrTypeNotAcceptedOrNoTarget);
}

void callLibraryProcedure(Runtime& rt, int count, Result r) {
  // The library is the deepest of the `count` entries, its last argument
  // the topmost.
  auto entry = [&](int i) -> const StackEntry& { return peekEntry(rt.stack, count - 1 - i); };
  if (entry(0).type != kTypeCharacter && entry(0).type != kTypeMemo)
    raiseError(kErrStringOrNameExpected);
  const std::string libraryName = textOf(entry(0));
  SharedLibrary& library = openLibrary(r, libraryName);
  void* procedure = findProcedure(r, library, libraryName, entry(1));
  std::vector<std::unique_ptr<char[]>> buffers;
  std::vector<ForeignArgument> arguments;
  for (int i = 2; i < count; ++i) arguments.push_back(argumentOf(r, entry(i), i - 1, buffers));
  for (int i = 0; i < count; ++i) popEntry(rt.stack);

  const ForeignResult kind = r == Result::Integer ? ForeignResult::Int
                             : r == Result::Long  ? ForeignResult::Long
                                                  : ForeignResult::Pointer;
  ForeignValue value;
  if (!platform::callForeign(procedure, kind, arguments, value))
    raiseErrorWithText(std::string(functionName(r)) + ": the call cannot be prepared",
                       kErrNotLogicalOrInvalidArgument);
  switch (r) {
    case Result::Integer: pushWideInteger(rt, value.integer); break;
    case Result::Long: pushNumeric(rt.stack, static_cast<double>(value.integer)); break;
    case Result::Double:
      // A null pointer gives 0 rather than a read through it.
      pushNumeric(rt.stack, value.pointer ? *static_cast<const double*>(value.pointer) : 0.0);
      break;
    case Result::String: {
      // At most 255 bytes are read, however long the procedure's text is.
      const char* text = static_cast<const char*>(value.pointer);
      if (!text) text = "Null";
      pushTextCopy(rt, text, static_cast<int>(strnlen(text, kTemporaryLength)));
      break;
    }
  }
}

void fnDllString(Runtime& rt, int count) { callLibraryProcedure(rt, count, Result::String); }
void fnDllInteger(Runtime& rt, int count) { callLibraryProcedure(rt, count, Result::Integer); }
void fnDllLong(Runtime& rt, int count) { callLibraryProcedure(rt, count, Result::Long); }
void fnDllDouble(Runtime& rt, int count) { callLibraryProcedure(rt, count, Result::Double); }

}  // namespace

void registerLibraryProcedureCalls() {
  setBuiltinByName("DLLSTRING", fnDllString);
  setBuiltinByName("DLLINTEGER", fnDllInteger);
  setBuiltinByName("DLLLONG", fnDllLong);
  setBuiltinByName("DLLDOUBLE", fnDllDouble);
}

void closeLoadedLibraries() { loadedLibraries().clear(); }

}  // namespace quorix
