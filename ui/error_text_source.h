// Texts the dialogs take from the runtime host, through hooks the host
// installs, so that the dialogs need no host code.
#pragma once
#include <string>

namespace quorix {

// The message of a runtime error number (fileErrorBox). Without a source,
// "Error <n>".
using ErrorTextSource = std::string (*)(int error);
void setErrorTextSource(ErrorTextSource source);
bool errorTextSourceInstalled();
std::string errorTextOf(int error);

// The program name the file chooser offers as default name (modes 1 and
// other); empty when no program is named yet.
void setChooserProgramName(const std::string& name);
const std::string& chooserProgramName();

}  // namespace quorix
