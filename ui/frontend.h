// How the runtime meets the person using it: a real window, or batch mode
// (no window; console text to stdout, keys from --keys or stdin, message
// boxes answered by rule).
#pragma once
#include <string>
#include <vector>

namespace quorix {

struct FrontendOptions {
  bool batch = false;
  std::string keys;                  // --keys notation
  bool keysGiven = false;            // else keys come from stdin in batch mode
  std::vector<std::string> answers;  // --answer, used in turn
  std::string screenDump;            // --screen-dump: the file of screen dumps
};

void setFrontendOptions(const FrontendOptions& options);
const FrontendOptions& frontendOptions();
bool batchMode();

}  // namespace quorix
