// Calling a procedure of a shared library whose parameter list is known
// only at run time, with the platform's C calling convention.
#pragma once
#include <cstdint>
#include <vector>

namespace quorix::platform {

// One argument, passed as the C type its kind names.
struct ForeignArgument {
  enum class Kind { Int, Long, Double, Pointer };
  Kind kind;
  int64_t integer = 0;  // Int (cut to int) and Long
  double number = 0;    // Double
  void* pointer = nullptr;
};

inline ForeignArgument foreignInt(int value) { return {ForeignArgument::Kind::Int, value}; }
inline ForeignArgument foreignLong(long value) { return {ForeignArgument::Kind::Long, value}; }
inline ForeignArgument foreignDouble(double value) {
  return {ForeignArgument::Kind::Double, 0, value};
}
inline ForeignArgument foreignPointer(void* value) {
  return {ForeignArgument::Kind::Pointer, 0, 0, value};
}

// What the procedure returns: a C int, a C long or a pointer.
enum class ForeignResult { Int, Long, Pointer };

struct ForeignValue {
  int64_t integer = 0;  // Int and Long
  void* pointer = nullptr;
};

// Calls `procedure` with `arguments` in order. False when the call cannot
// be prepared (nothing is called then).
bool callForeign(void* procedure, ForeignResult result,
                 const std::vector<ForeignArgument>& arguments, ForeignValue& value);

}  // namespace quorix::platform
