// qdde: a command-line partner for DDE conversations with quorix (or with
// another qdde playing a server).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dde_transport.h"
#include "qdde/client_commands.h"
#include "qdde/serve_script.h"

namespace {

const char kHelp[] =
    "Usage: qdde [--socket PATH] [--timeout SECONDS] [--format N] [--warm] COMMAND ARGUMENTS\n"
    "\n"
    "  request APP TOPIC ITEM          print the item's value\n"
    "  poke APP TOPIC ITEM VALUE       set the item to VALUE\n"
    "  execute APP TOPIC COMMAND       have the server run COMMAND\n"
    "  advise APP TOPIC ITEM [SECONDS] print each notification as it arrives, for\n"
    "                                  SECONDS in all (10 when absent) or until the\n"
    "                                  server ends;\n"
    "                                  with --warm the notices carry no value\n"
    "  serve --script FILE [--detach] [--idle SECONDS]\n"
    "                                  play the server FILE describes (see docs/dde.md);\n"
    "                                  --detach returns once it listens\n"
    "\n"
    "An empty APP reaches every server. The sockets are in $QUORIX_DDE_DIR, else\n"
    "$XDG_RUNTIME_DIR/quorix-dde, else /tmp/quorix-dde-UID; --socket names one.\n"
    "Answers wait at most --timeout seconds (10). --format sends requests and pokes\n"
    "in clipboard format N instead of text (1), to see them refused.\n"
    "Exit status: 0 positive acknowledgement, 1 refused or no answer, 2 wrong use,\n"
    "3 no server answered the initiate.\n";

// Takes one to five decimal digits and no sign, so the largest value is 99999, which as
// milliseconds still fits an int. On failure out is left alone and the caller's default stands.
bool readNumber(const std::string& text, int& out) {
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  out = std::stoi(text);
  return true;
}

// Returns 2 for wrong arguments or a script that cannot be read or understood, 1 when there is no
// socket directory, and otherwise what runServe returns.
int serve(const std::vector<std::string>& words) {
  std::string scriptPath;
  bool detach = false;
  int idle = 30;
  // Starts after the word "serve" itself. An option that lacks its value, or an --idle that is not
  // a number, fails its own test and ends up reported as unexpected.
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "--script" && i + 1 < words.size())
      scriptPath = words[++i];
    else if (words[i] == "--detach")
      detach = true;
    else if (words[i] == "--idle" && i + 1 < words.size() && readNumber(words[i + 1], idle))
      ++i;
    else {
      std::fprintf(stderr, "qdde: serve: unexpected argument \"%s\" (see qdde --help)\n",
                   words[i].c_str());
      return 2;
    }
  }
  if (scriptPath.empty()) {
    std::fprintf(stderr, "qdde: serve needs --script FILE\n");
    return 2;
  }
  // Opened in binary so the parser gets the bytes as stored; it removes carriage returns itself.
  std::ifstream in(scriptPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "qdde: cannot read %s\n", scriptPath.c_str());
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();
  quorix::ServeScript script;
  std::string error;
  if (!quorix::parseServeScript(text.str(), script, error)) {
    std::fprintf(stderr, "qdde: %s: %s\n", scriptPath.c_str(), error.c_str());
    return 2;
  }
  const std::string directory = quorix::ddeDirectory(error);
  if (directory.empty()) {
    std::fprintf(stderr, "qdde: %s\n", error.c_str());
    return 1;
  }
  return quorix::runServe(script, directory, idle, detach);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  quorix::ClientOptions options;
  std::size_t first = 0;
  // Options end at the first word that does not begin with "--". Later ones belong to the command,
  // as --script does to serve, and a poked value may begin with dashes.
  while (first < words.size() && words[first].rfind("--", 0) == 0) {
    const std::string& option = words[first];
    if (option == "--help") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (option == "--warm") {
      options.warm = true;
      ++first;
      continue;
    }
    // The branches for --timeout and --format are empty because readNumber stores the value while
    // the condition is tested. A format of 70000 is stored too, but fails the range test and ends
    // the program below.
    if (option == "--socket" && first + 1 < words.size()) {
      options.socketPath = words[first + 1];
    } else if (option == "--timeout" && first + 1 < words.size() &&
               readNumber(words[first + 1], options.timeoutSeconds)) {
    } else if (option == "--format" && first + 1 < words.size() &&
               readNumber(words[first + 1], options.format) && options.format <= 0xFFFF) {
    } else {
      std::fprintf(stderr, "qdde: unknown option \"%s\" (see qdde --help)\n", option.c_str());
      return 2;
    }
    // Skips the option and its value; --warm has no value and has already moved on by one.
    first += 2;
  }
  // From here words[0] is the command, as serve and runClient expect.
  words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(first));
  if (words.empty()) {
    std::fputs(kHelp, stderr);
    return 2;
  }
  // serve reads its own options from words and gets none of those collected above.
  if (words[0] == "serve") return serve(words);
  return quorix::runClient(words, options);
}
