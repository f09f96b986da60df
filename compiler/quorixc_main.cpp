// quorixc: compiles xBase source (".PRG") to program files (".FST"), and
// converts program files to and from their readable listing.
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "compiler/listing.h"
#include "compiler/source_compiler.h"
#include "core/errors.h"
#include "core/unwind.h"
#include "language/expression_compiler.h"
#include "vm/item_listing.h"
#include "vm/runtime.h"
#include "vm/work_area_seam.h"

namespace {

// Goes to standard output because the text was asked for; usage errors go to standard error.
void printHelp() {
  std::cout
      << "Usage: quorixc FILE.PRG [-o FILE.FST]   compile xBase source\n"
         "       quorixc --asm LISTING -o FILE.FST  build a program from a listing\n"
         "       quorixc --list FILE.FST            print a program's listing\n"
         "       quorixc --expr TEXT                print the items an expression compiles to\n"
         "\n"
         "Options:\n"
         "  -o FILE     the program file to write (default: the source's name with .fst)\n"
         "  --help      show this text\n"
         "  --version   show the version\n"
         "\n"
         "Diagnostics are printed as file:line:col: error: message, with the line and\n"
         "a caret. The exit status is 0 on success, 1 when the input had errors and 2\n"
         "for usage or file errors. The listing format is described in\n"
         "docs/listing-format.md.\n"
         "\n"
         "The report and label forms that REPORT FORM and LABEL FORM name are compiled\n"
         "into the program from NAME.FRM and NAME.LBL beside the source file\n"
         "(docs/form-sources.md).\n";
}

// Binary mode hands the bytes over unchanged, which program files need as much as sources. An
// empty file is a success with empty text; false means it could not be opened.
bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// A stream that failed to open stays failed through the write, so the result also reports a path
// that cannot be created.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A dot counts only after the last slash: "src/main.prg" gives "src/main.fst", while "v1.2/main"
// has no extension to replace and gives "v1.2/main.fst".
std::string defaultOutput(const std::string& input) {
  size_t slash = input.find_last_of('/');
  size_t dot = input.find_last_of('.');
  std::string stem = (dot != std::string::npos && (slash == std::string::npos || dot > slash))
                         ? input.substr(0, dot)
                         : input;
  return stem + ".fst";
}

}  // namespace

using namespace quorix;

namespace {

// The compiler has no error box: an error the shared code raises outside a
// source compilation (which turns them into diagnostics) abandons the work
// at hand, whose caller reports the error from the last-error state.
[[noreturn]] void abandonOnError(int, bool) { throw DispatcherUnwind{}; }

}  // namespace

int main(int argc, char** argv) {
  // Comes before the arguments are read, since --expr does its work inside the loop.
  setErrorRoutine(abandonOnError);
  std::string mode = "compile", input, output;
  // Options and the input may come in any order. Help, version and --expr act as soon as they are
  // met and ignore whatever follows them.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printHelp();
      return 0;
    } else if (arg == "--version") {
      std::cout << "quorixc " << QUORIX_VERSION << "\n";
      return 0;
    } else if (arg == "--expr") {
      // The next argument is taken whatever it looks like, so an expression may begin with a minus
      // sign.
      if (++i >= argc) {
        std::cerr << "quorixc: --expr needs an expression text\n";
        return 2;
      }
      // A listing runs nothing: no program, no variables, no tables.
      auto rt = std::make_unique<Runtime>();
      rt->workAreas = noWorkAreas();
      std::cout << listExpressionItems(*rt, argv[i]);
      return 0;
    } else if (arg == "--asm" || arg == "--list") {
      // Dropping the dashes leaves "asm" or "list". The option takes no operand itself: the file
      // after it is picked up as the ordinary input, and the last mode given wins.
      mode = arg.substr(2);
    } else if (arg == "-o") {
      if (++i >= argc) {
        std::cerr << "quorixc: -o needs a file name\n";
        return 2;
      }
      output = argv[i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" does not come here; it is taken as a file name.
      std::cerr << "quorixc: unknown option " << arg << " (see --help)\n";
      return 2;
    } else if (input.empty()) {
      input = arg;
    } else {
      std::cerr << "quorixc: more than one input given (see --help)\n";
      return 2;
    }
  }
  if (input.empty()) {
    std::cerr << "quorixc: no input file (see --help)\n";
    return 2;
  }
  // Listing reads a program file and prints to standard output, so it returns before an output
  // name is worked out.
  if (mode == "list") {
    std::string bytes;
    if (!readFile(input, bytes)) {
      std::cerr << "quorixc: cannot read " << input << "\n";
      return 2;
    }
    std::string listing, why;
    // Unreadable input gave status 2 above; a file that was read but does not decode counts as an
    // input error and gives 1.
    if (!printListing(std::vector<uint8_t>(bytes.begin(), bytes.end()), listing, &why)) {
      std::cerr << "quorixc: " << input << ": not a program file (" << why << ")\n";
      return 1;
    }
    std::cout << listing;
    return 0;
  }
  // Applies to --asm as well: "demo.txt" is written to "demo.fst" unless -o says otherwise.
  if (output.empty()) output = defaultOutput(input);
  std::vector<uint8_t> program;
  std::string diagnostics;
  std::string text;
  if (!readFile(input, text)) {
    std::cerr << "quorixc: cannot read " << input << "\n";
    return 2;
  }
  // One source file gives one program file: the files it runs with DO are
  // compiled on their own.
  const bool ok = mode == "asm" ? assembleListing(text, input, program, diagnostics)
                                : compileSource(text, input, program, diagnostics);
  // Printed on success too, so messages that do not stop the compilation are still seen.
  std::cerr << diagnostics;
  // Leaves before the output is opened, so an earlier program file survives a failed compilation.
  if (!ok) return 1;
  if (!writeFile(output, program)) {
    std::cerr << "quorixc: cannot write " << output << "\n";
    return 2;
  }
  return 0;
}
