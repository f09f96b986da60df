// `qdde serve`: a scripted DDE server for tests. docs/dde.md describes
// the script.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace quorix {

struct ServeScript {
  std::string application;
  std::vector<std::string> topics;                        // empty: every topic
  std::map<std::string, std::string> items;               // upper-case name -> Windows-1252 value
  std::vector<std::string> commands;                      // accepted EXECUTE texts
  std::multimap<std::string, std::string> notifications;  // item -> values sent after an advise
  bool hangupAfterAdvise = false;
  bool acceptAnyPoke = false;  // "pokes any": every poked item is taken
  bool showPokeSizes = false;  // "pokes sized": the transcript gives a poke's size, not its text
  int delayMs = 0;             // before each answer: plays a slow server
  int lateInitiateMs = 0;      // before the initiate's acknowledgement
  int conversations = 1;
};

// False with `error` ("line N: ...") when the script is not understood.
bool parseServeScript(const std::string& text, ServeScript& script, std::string& error);

// Serves `script.conversations` conversations one after another, writing a
// line to stdout for every frame it receives; gives up after idleSeconds
// without a connection. The exit status of the command.
int runServe(const ServeScript& script, const std::string& directory, int idleSeconds, bool detach);

}  // namespace quorix
