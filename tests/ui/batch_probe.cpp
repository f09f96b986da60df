// A small driver of the front end for end-to-end tests: runs the console,
// key and box calls named on its command line in batch mode and reports
// what the calls returned on stderr.
//
//   ui_batch_probe [--keys TEXT] [--answer WORD]... [--oem] [--] STEP...
//
// Steps: write:TEXT  stream:TEXT  at:ROW,COL  run:ROW,COL,TEXT  clear  key
// poll  choice:L1|L2  confirm:TEXT  save:CAPTION  error:TEXT  choose:MODE
// progress:TITLE  finish. TEXT takes \r \n \a \\ and \xHH escapes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/unwind.h"
#include "ui/code_page.h"
#include "ui/console.h"
#include "ui/console_state.h"
#include "ui/frontend.h"
#include "ui/keyboard.h"
#include "ui/message_boxes.h"

namespace {

// Decodes left to right. A backslash before a letter with no meaning of its own is dropped and the
// letter kept, which is also how a doubled backslash becomes one.
std::string unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    char c = text[++i];
    if (c == 'r')
      out += '\r';
    else if (c == 'n')
      out += '\n';
    else if (c == 'a')
      out += '\a';
    else if (c == 'x' && i + 2 < text.size() + 1) {
      // Here i stands on the x. Two characters are read as hexadecimal, so \xC9 gives the byte
      // 201, and i then skips both. An x with nothing after it does not get here and stays a
      // letter.
      out += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else
      out += c;
  }
  return out;
}

// Results go to stderr, which leaves stdout to the console text alone, so that a test can compare
// the two separately.
void runStep(const std::string& step) {
  using namespace quorix;
  // Only the first colon splits the step, so the text may hold further colons.
  size_t colon = step.find(':');
  std::string name = step.substr(0, colon);
  std::string arg = colon == std::string::npos ? "" : unescape(step.substr(colon + 1));
  if (name == "write") {
    consoleWrite(arg.data(), static_cast<int>(arg.size()));
  } else if (name == "stream") {
    // No length is passed here, unlike write, so a \x00 escape ends the text.
    consoleStream(arg.c_str());
  } else if (name == "at") {
    int row = 0, col = 0;
    std::sscanf(arg.c_str(), "%d,%d", &row, &col);
    consoleSetCursor(row, col);
  } else if (name == "run") {
    int row = 0, col = 0, used = 0;
    // %n stores how many characters were read, which is where the text begins: "3,4,a,b" gives 4,
    // leaving "a,b" with its comma.
    std::sscanf(arg.c_str(), "%d,%d,%n", &row, &col, &used);
    std::string text = arg.substr(used);
    consoleWriteRun(row, col, text.data(), static_cast<int>(text.size()), 0x1F);
  } else if (name == "clear") {
    consoleClear();
  } else if (name == "key") {
    int key = waitKey();
    std::fprintf(stderr, "key=%d\n", key);
  } else if (name == "poll") {
    std::fprintf(stderr, "poll=%d\n", pollKey());
  } else if (name == "choice") {
    size_t bar = arg.find('|');
    std::fprintf(stderr, "choice=%d\n", choiceBox(arg.substr(0, bar), arg.substr(bar + 1)));
  } else if (name == "confirm") {
    std::fprintf(stderr, "confirm=%d\n", confirmBox(arg) ? 1 : 0);
  } else if (name == "save") {
    std::fprintf(stderr, "save=%d\n", saveChangesBox(arg));
  } else if (name == "error") {
    errorBox(arg);
  } else if (name == "choose") {
    std::string path;
    int result = chooseFile(std::atoi(arg.c_str()), "Pick one", true, path);
    // The result is 0 with a path, 1 for new and -1 for cancel; in the last two cases the path
    // prints empty.
    std::fprintf(stderr, "choose=%d %s\n", result, path.c_str());
  } else if (name == "progress") {
    showProgress(arg, 0, 100);
  } else if (name == "finish") {
    consoleFinishOutput();
  } else {
    std::fprintf(stderr, "probe: unknown step %s\n", step.c_str());
    // A status of its own makes a mistyped step fail the run instead of passing unnoticed.
    std::exit(100);
  }
}

}  // namespace

int main(int argc, char** argv) {
  quorix::FrontendOptions options;
  options.batch = true;
  int i = 1;
  for (; i < argc; ++i) {
    std::string arg = argv[i];
    // An option counts only with a value after it. A last "--keys" is taken for a step, and
    // runStep rejects it as unknown.
    if (arg == "--keys" && i + 1 < argc) {
      options.keys = argv[++i];
      // Tells an empty key text from no key text at all.
      options.keysGiven = true;
    } else if (arg == "--answer" && i + 1 < argc) {
      options.answers.push_back(argv[++i]);
    } else if (arg == "--oem") {
      quorix::setOemCodePage(true);
    } else if (arg == "--") {
      // Steps past the separator, so that the first step may itself look like an option.
      ++i;
      break;
    } else {
      break;
    }
  }
  // Setting the options is inside the block too, so a ProcessExit from there or from a step
  // becomes the exit status of the probe.
  try {
    quorix::setFrontendOptions(options);
    for (; i < argc; ++i) runStep(argv[i]);
  } catch (const quorix::ProcessExit& exit) {
    return exit.status;
  }
  return 0;
}
