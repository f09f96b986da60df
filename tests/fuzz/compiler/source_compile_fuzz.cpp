// Compiles arbitrary text as a source file. Diagnostics are expected
// outcomes; crashes, sanitizer reports, hangs, a run-time error escaping the
// compiler and a failed compilation without an error message are not.
// What compiles must also give a program file that the loader accepts and
// the listing printer shows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "compiler/listing.h"
#include "compiler/source_compiler.h"
#include "core/errors.h"
#include "vm/loader.h"

namespace {

// Any error raised through the error routine outside the compiler's own
// handling would show a box: here it is a finding.
void escapedError(int) { std::abort(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (quorix::setErrorHook(escapedError), true);
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<uint8_t> program;
  std::string diagnostics;
  const bool ok = quorix::compileSource(text, "fuzz.prg", program, diagnostics);
  if (!ok && diagnostics.find(": error: ") == std::string::npos) std::abort();
  if (ok) {
    std::string why;
    if (!quorix::parseProgram(program, &why)) std::abort();
    std::string listing;
    if (!quorix::printListing(program, listing)) std::abort();
  }
  return 0;
}
