// The link: a stand-alone executable for one compiled program, a copy of
// this runtime's executable whose program-name field names the program.
// The program file is not copied in; the linked runtime finds it by name
// when it starts.
#pragma once
#include <string>

namespace quorix {

struct LinkRequest {
  std::string program;   // the compiled program file (".FST")
  std::string output;    // the executable to make; "" is the program's base name
  bool replace = false;  // an existing output may be replaced
};

// Makes the executable; returns 0, or prints why it could not on stderr
// and returns a non-zero exit status. Nothing is left behind on failure:
// the copy is written to a temporary file beside the output, made
// executable and renamed over it once complete.
int linkStandalone(const LinkRequest& request);

// The copy of `runtime` (an executable's bytes) with `name` written over
// its one unlinked program-name field; false, with `why` set, when the
// field is not there exactly once.
bool patchProgramName(std::string& runtime, const std::string& name, std::string& why);

}  // namespace quorix
