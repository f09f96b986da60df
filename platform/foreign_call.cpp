/*
 * Calls a C function through libffi, whose functions and type objects are looked up by name in a
 * library opened at run time. They are bound once and shared by later calls. For each call, every
 * argument becomes a type, a stored value and an address; libffi prepares a description from the
 * types, makes the call, and the result is read back by its declared kind. A failure before the
 * call leaves the caller's value untouched.
 */
#include "platform/foreign_call.h"

#include <ffi.h>

#include <memory>
#include <string>

#include "platform/system_library.h"

namespace quorix::platform {

namespace {

// The names of libffi's symbols, after its own macros (ffi_type_sint is
// ffi_type_sint32 and so on).
#define QUORIX_SYMBOL_NAME(symbol) QUORIX_SYMBOL_TEXT(symbol)
// The second macro step lets the argument expand before it becomes a string; in one step the name
// would stay ffi_type_sint.
#define QUORIX_SYMBOL_TEXT(symbol) #symbol

// libffi, opened at the first foreign call.
struct Ffi {
  std::unique_ptr<SharedLibrary> library;
  // decltype takes the signature from the header without evaluating the name, so it needs no
  // linked symbol.
  decltype(&ffi_prep_cif) prepCif = nullptr;
  decltype(&ffi_call) call = nullptr;
  ffi_type* sint = nullptr;
  ffi_type* slong = nullptr;
  ffi_type* real = nullptr;
  ffi_type* pointer = nullptr;
};

// The exported symbol is the ffi_type object itself, so its address is used directly.
ffi_type* typeNamed(const SharedLibrary& library, const char* name) {
  return static_cast<ffi_type*>(library.procedure(name));
}

// Null when the library does not open: the call then fails as one whose
// arguments cannot be prepared.
const Ffi* ffi() {
  // Runs once, even when several threads arrive together. The object is never freed, so its
  // pointers last until exit, and a failed load is remembered rather than tried again.
  static const Ffi* const loaded = [] {
    auto* f = new Ffi;
    std::string why;
    f->library = openSystemLibrary(QUORIX_FFI_SONAME, why);
    if (!f->library) return f;
    f->sint = typeNamed(*f->library, QUORIX_SYMBOL_NAME(ffi_type_sint));
    f->slong = typeNamed(*f->library, QUORIX_SYMBOL_NAME(ffi_type_slong));
    f->real = typeNamed(*f->library, QUORIX_SYMBOL_NAME(ffi_type_double));
    f->pointer = typeNamed(*f->library, QUORIX_SYMBOL_NAME(ffi_type_pointer));
    // All or nothing: one missing symbol drops the library, which makes ffi() return null.
    if (!(bindFunction(*f->library, f->prepCif, "ffi_prep_cif") &&
          bindFunction(*f->library, f->call, "ffi_call") && f->sint && f->slong && f->real &&
          f->pointer))
      f->library.reset();
    return f;
  }();
  return loaded->library ? loaded : nullptr;
}

// The C value of one argument, kept where libffi reads it from.
union ArgumentStorage {
  int asInt;
  long asLong;
  double asDouble;
  void* asPointer;
};

ffi_type* typeOf(const Ffi& f, ForeignArgument::Kind kind) {
  switch (kind) {
    case ForeignArgument::Kind::Int: return f.sint;
    case ForeignArgument::Kind::Long: return f.slong;
    case ForeignArgument::Kind::Double: return f.real;
    case ForeignArgument::Kind::Pointer: break;
  }
  return f.pointer;
}

}  // namespace

bool callForeign(void* procedure, ForeignResult result,
                 const std::vector<ForeignArgument>& arguments, ForeignValue& value) {
  const Ffi* f = ffi();
  if (!f) return false;
  const size_t n = arguments.size();
  std::vector<ffi_type*> types(n);
  // Sized up front and not grown later, since addresses points into it and a reallocation would
  // leave those pointers dangling.
  std::vector<ArgumentStorage> storage(n);
  std::vector<void*> addresses(n);
  for (size_t i = 0; i < n; ++i) {
    const ForeignArgument& a = arguments[i];
    types[i] = typeOf(*f, a.kind);
    // The member written must agree with the type chosen above, because libffi reads the value
    // from its address as that type.
    switch (a.kind) {
      case ForeignArgument::Kind::Int: storage[i].asInt = static_cast<int>(a.integer); break;
      case ForeignArgument::Kind::Long: storage[i].asLong = static_cast<long>(a.integer); break;
      case ForeignArgument::Kind::Double: storage[i].asDouble = a.number; break;
      case ForeignArgument::Kind::Pointer: storage[i].asPointer = a.pointer; break;
    }
    addresses[i] = &storage[i];
  }
  ffi_type* returnType = result == ForeignResult::Int    ? f->sint
                         : result == ForeignResult::Long ? f->slong
                                                         : f->pointer;
  ffi_cif cif;
  // The description keeps a pointer to the types array, which therefore has to live until the call
  // is over.
  if (f->prepCif(&cif, FFI_DEFAULT_ABI, static_cast<unsigned>(n), returnType, types.data()) !=
      FFI_OK)
    return false;
  // libffi widens a result narrower than a register to a whole ffi_arg.
  union {
    ffi_arg word;
    long asLong;
    void* asPointer;
  } returned{};
  f->call(&cif, FFI_FN(procedure), &returned, addresses.data());
  switch (result) {
    // Read as the whole widened word and then cut to int, which finds the value in either byte
    // order; a returned -1 arrives as -1.
    case ForeignResult::Int: value.integer = static_cast<int>(returned.word); break;
    case ForeignResult::Long: value.integer = returned.asLong; break;
    case ForeignResult::Pointer: value.pointer = returned.asPointer; break;
  }
  return true;
}

}  // namespace quorix::platform
