#include "platform/foreign_call.h"

#include <ffi.h>

namespace quorix::platform {

namespace {

// The C value of one argument, kept where libffi reads it from.
union ArgumentStorage {
  int asInt;
  long asLong;
  double asDouble;
  void* asPointer;
};

ffi_type* typeOf(ForeignArgument::Kind kind) {
  switch (kind) {
    case ForeignArgument::Kind::Int: return &ffi_type_sint;
    case ForeignArgument::Kind::Long: return &ffi_type_slong;
    case ForeignArgument::Kind::Double: return &ffi_type_double;
    case ForeignArgument::Kind::Pointer: break;
  }
  return &ffi_type_pointer;
}

}  // namespace

bool callForeign(void* procedure, ForeignResult result,
                 const std::vector<ForeignArgument>& arguments, ForeignValue& value) {
  const size_t n = arguments.size();
  std::vector<ffi_type*> types(n);
  std::vector<ArgumentStorage> storage(n);
  std::vector<void*> addresses(n);
  for (size_t i = 0; i < n; ++i) {
    const ForeignArgument& a = arguments[i];
    types[i] = typeOf(a.kind);
    switch (a.kind) {
      case ForeignArgument::Kind::Int: storage[i].asInt = static_cast<int>(a.integer); break;
      case ForeignArgument::Kind::Long: storage[i].asLong = static_cast<long>(a.integer); break;
      case ForeignArgument::Kind::Double: storage[i].asDouble = a.number; break;
      case ForeignArgument::Kind::Pointer: storage[i].asPointer = a.pointer; break;
    }
    addresses[i] = &storage[i];
  }
  ffi_type* returnType = result == ForeignResult::Int    ? &ffi_type_sint
                         : result == ForeignResult::Long ? &ffi_type_slong
                                                         : &ffi_type_pointer;
  ffi_cif cif;
  if (ffi_prep_cif(&cif, FFI_DEFAULT_ABI, static_cast<unsigned>(n), returnType, types.data()) !=
      FFI_OK)
    return false;
  // libffi widens a result narrower than a register to a whole ffi_arg.
  union {
    ffi_arg word;
    long asLong;
    void* asPointer;
  } returned{};
  ffi_call(&cif, FFI_FN(procedure), &returned, addresses.data());
  switch (result) {
    case ForeignResult::Int: value.integer = static_cast<int>(returned.word); break;
    case ForeignResult::Long: value.integer = returned.asLong; break;
    case ForeignResult::Pointer: value.pointer = returned.asPointer; break;
  }
  return true;
}

}  // namespace quorix::platform
