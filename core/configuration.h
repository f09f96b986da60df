// The start-up configuration read from "config.dat": table sizes and a few
// initial settings. Read once per process, before the first program runs;
// the defaults stand for any keyword the file does not set.
#pragma once
#include <string>

namespace quorix {

struct Configuration {
  int pictureBuffer = 4000;  // bytes of the GET and PICTURE buffer
  int files = 20;            // entries of the buffered file table
  int memoryVariables = 128;
  int memorySize = 4000;  // bytes of the variable string pool
  int confirm = 0;
  int decimals = 2;
  int maxProcedures = 200;
  int maxPrograms = 100;
  int noMusic = 0;
  int maxCodeSize = 32768;
  int oemFont = 0;
  int tabSize = 4;
  int autoIndent = 1;
  int showCode = 0;
  int debugOn = 0;
  int printErrors = 0;
  int doChains = 0;
  // Colours of the old window frame; -1 when not set. None has an effect.
  int captionColor = -1;
  int activeBorderColor = -1;
  int inactiveBorderColor = -1;
  int menuEnabledColor = -1;
  int menuDisabledColor = -1;
  int menuHighlightColor = -1;
  int eraseColor = 240;
  int getColor = 15;
  int windowType = 0;  // main-window style bits; BORDER sets 1
  int noColor = 0;
  std::string editor;
  int newUser = 0;
};

// The configuration in force (the defaults until one is set).
const Configuration& configuration();
void setConfiguration(const Configuration& config);

}  // namespace quorix
