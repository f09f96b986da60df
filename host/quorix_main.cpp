// quorix: runs a compiled xBase program (".FST"), or a ".PRG" compiled in
// memory.
#include <cstring>
#include <iostream>
#include <string>

#include "core/termination.h"
#include "core/unwind.h"
#include "host/program_name.h"
#include "host/run_cycle.h"
#include "host/standalone_link.h"
#include "ui/frontend.h"
#include "ui/key_notation.h"
#include "ui/window_painting_calls.h"

namespace {

// Adjacent string literals join into one text, so each line carries its own \n. The key notation
// has to stay last, since the --keys entry calls it "the notation below". The options, defaults
// and exit statuses are spelled out by hand: a change to the parsing in main() needs the same
// change here.
void printHelp() {
  std::cout << "Usage: quorix [OPTIONS] [PROGRAM]\n"
               "       quorix --link PROGRAM.FST [-o NAME] [--force]\n"
               "Runs a compiled xBase program (PROGRAM.FST), or compiles PROGRAM.PRG in\n"
               "memory and runs it. Without PROGRAM a file chooser asks for one.\n"
               "\n"
               "Options:\n"
               "  --batch          show no window: console output also goes to stdout,\n"
               "                   keys come from --keys or stdin, message boxes are\n"
               "                   answered from --answer (default: Abort for the error\n"
               "                   box, Cancel or No elsewhere)\n"
               "  --keys TEXT      the keys to type, in the notation below\n"
               "  --answer LIST    comma list of answers for message boxes, used in turn\n"
               "                   (ok, cancel, yes, no, abort, retry, ignore, new, or a\n"
               "                   file path for the file chooser)\n"
               "  --screen-dump FILE  at every key wait and at the end write the\n"
               "                   current window to FILE: a header line (window name,\n"
               "                   visible size, cursor), its text rows, an attribute\n"
               "                   map (a letter per attribute, '.' empty) and a line\n"
               "                   of its objects, controls and menu bar\n"
               "                   (docs/batch-mode.md)\n"
               "  --link PROGRAM   make a stand-alone executable that runs PROGRAM (a\n"
               "                   .FST): a copy of this runtime that carries the\n"
               "                   program's file name. The program file is not copied\n"
               "                   in: the executable looks for it by that name in the\n"
               "                   current directory, then beside itself. A linked\n"
               "                   executable takes the options above but no PROGRAM\n"
               "                   (one given is ignored)\n"
               "  -o NAME          with --link: the executable to write (default: the\n"
               "                   program's name without extension, here)\n"
               "  --force          with --link: replace NAME when it exists\n"
               "  --help           show this text\n"
               "  --version        show the version\n"
               "\n"
               "Configuration: before the program runs, the first config.dat (name in\n"
               "any case) found in the program's directory, the current directory, the\n"
               "data directory ($QUORIX_DATA_DIR or the installed one), then\n"
               "$XDG_CONFIG_HOME/quorix/ (default ~/.config/quorix/) is read; see\n"
               "docs/configuration.md.\n"
               "\n"
               "Sound (PLAY, TONE) goes to the ALSA device \"default\", or to silence\n"
               "when it will not open. Environment: QUORIX_SOUND_DEVICE=NAME another\n"
               "ALSA device (none: silence); QUORIX_SOUND_FILE=PATH a WAV file instead;\n"
               "QUORIX_SOUND_LOG=PATH one line per note and tone (docs/language.md).\n"
               "\n"
               "Printing (SET PRINTER TO): the ports 1 to 3, PRN and LPT1 to LPT3 write to\n"
               "the device QUORIX_LPT1 to QUORIX_LPT3 names (default /dev/lp0 to\n"
               "/dev/lp2), or all to the file QUORIX_PRINTER_FILE=PATH when it is set;\n"
               "NUL is /dev/null; GRAP starts a print job: to the PDF file\n"
               "QUORIX_PRINT_PDF=PATH when it is set, else to the default printer, or to\n"
               "print.pdf when there is none; any other target is a file\n"
               "(docs/language.md).\n"
               "\n"
               "Window: the window module quorix-window.so is loaded from beside this\n"
               "executable, else from ../lib/quorix beside it, else from the installed\n"
               "lib/quorix; a batch run loads it only to print a job, read a picture\n"
               "file or draw a chart.\n"
               "\n"
               "Exit status: 0 normal end or QUIT; 1 aborted after an error; 2 batch\n"
               "input ran out during a key wait; 3 fatal error, or no window module in\n"
               "a window run; 4 program not loaded.\n"
               "\n"
            << quorix::keyNotationHelp() << "\n";
}

// Cuts the text at each comma and keeps empty items, so each answer keeps its place in the list:
// "ok,,no" gives "ok", "" and "no". Items are not trimmed, and an empty text gives one empty item,
// not an empty list.
std::vector<std::string> splitList(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // The test is <= so that a trailing comma still yields its empty last item: for "ok," the first
  // pass sets start to 3, the size of the text, and the second adds "".
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    // With no comma left the item runs to the end; start then becomes size + 1, which ends the
    // loop.
    if (comma == std::string::npos) comma = text.size();
    out.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}

}  // namespace

// Reads the whole command line before acting on it, save that --help, --version and a faulty
// argument end the process on the spot. What follows is either a link, which returns before the
// front end is set up, or a run: front-end options, window module, then the run cycle, whose
// result is the exit status.
int main(int argc, char** argv) {
  quorix::FrontendOptions options;
  std::string program;
  bool link = false;
  quorix::LinkRequest linkRequest;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument as the option's value and moves the loop's own i past it, through
    // the capture by reference, so that it is not read again as an option or a program. The value
    // is taken whatever it looks like: "--keys --batch" makes "--batch" the keys text and leaves
    // batch mode off.
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "quorix: " << name << " needs a value\n";
        std::exit(64);
      }
      return argv[++i];
    };
    // Arguments are handled left to right: "--help --foo" prints the help and returns 0, while
    // "--foo --help" stops at the unknown option with 64.
    if (arg == "--help" || arg == "-h") {
      printHelp();
      return 0;
    } else if (arg == "--version") {
      std::cout << "quorix " << QUORIX_VERSION << "\n";
      return 0;
    } else if (arg == "--batch") {
      options.batch = true;
    } else if (arg == "--keys") {
      options.keys = value("--keys");
      // Set even for an empty text, so that --keys "" can be told from no --keys at all.
      options.keysGiven = true;
    } else if (arg == "--screen-dump") {
      options.screenDump = value("--screen-dump");
    } else if (arg == "--answer") {
      options.answers = splitList(value("--answer"));
    } else if (arg == "--link") {
      link = true;
      linkRequest.program = value("--link");
    } else if (arg == "-o") {
      linkRequest.output = value("-o");
    } else if (arg == "--force") {
      linkRequest.replace = true;
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      // A lone "-" does not get here and counts as a program name. Since options are tested before
      // the built-in program, a linked runtime obeys them too and stops at an unknown one.
      std::cerr << "quorix: unknown option " << arg << " (see --help)\n";
      return 64;
    } else if (quorix::hasBuiltInProgram()) {
      // A linked runtime runs its own program whatever it is given.
    } else if (program.empty()) {
      program = arg;
    } else {
      std::cerr << "quorix: more than one program given (see --help)\n";
      return 64;
    }
  }
  // Decided only after the loop, so that -o and --force may stand before or after --link.
  if (link) {
    if (!program.empty()) {
      std::cerr << "quorix: --link takes no PROGRAM to run (see --help)\n";
      return 64;
    }
    return quorix::linkStandalone(linkRequest);
  }
  // Reached only without --link. An empty -o value counts as not given, both here and in
  // linkStandalone().
  if (!linkRequest.output.empty() || linkRequest.replace) {
    std::cerr << "quorix: -o and --force belong to --link (see --help)\n";
    return 64;
  }
  // The run cycle's own handler for ProcessExit is not active yet, so the status has to become a
  // return value here.
  try {
    quorix::setFrontendOptions(options);
  } catch (const quorix::ProcessExit& exit) {
    return exit.status;  // keys it cannot read end the run before it starts
  }
  // A window run needs the window module from the start; a batch run loads
  // it only if a statement needs it.
  if (!options.batch) {
    std::string error;
    if (!quorix::loadWindowSide(error)) {
      std::cerr << "quorix: start-up failed, " << error << "\n";
      return quorix::kExitFatal;
    }
  }
  return quorix::runProgramCycle(program);
}
