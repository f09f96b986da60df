/*
 * Holds one replaceable text function and one program name for the whole process; while no
 * function is set, or after null is passed, error 5 reads "Error 5".
 */
#include "ui/error_text_source.h"

namespace quorix {
namespace {

ErrorTextSource gErrorTextSource = nullptr;
std::string gProgramName;

}  // namespace

void setErrorTextSource(ErrorTextSource source) { gErrorTextSource = source; }
bool errorTextSourceInstalled() { return gErrorTextSource != nullptr; }

std::string errorTextOf(int error) {
  if (gErrorTextSource) return gErrorTextSource(error);
  return "Error " + std::to_string(error);
}

void setChooserProgramName(const std::string& name) { gProgramName = name; }
const std::string& chooserProgramName() { return gProgramName; }

}  // namespace quorix
