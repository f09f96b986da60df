#include "host/program_name.h"

#include <cstring>

// Kept in .data under a fixed symbol so that the link feature can find the
// marker in a copy of the executable and patch it.
extern "C" {
__attribute__((used)) volatile char quorix_program_name_field[quorix::kProgramNameField] =
    ".@@$$$@@.                                                        ";
}

namespace quorix {
namespace {

std::string gApplicationName = "ZARVON";

std::string fieldText() {
  char copy[kProgramNameField + 1];
  for (int i = 0; i < kProgramNameField; ++i) copy[i] = quorix_program_name_field[i];
  copy[kProgramNameField] = 0;
  std::string text(copy);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The marker, each byte flipped by a key that only a volatile read yields:
// neither the marker nor the field can then stand in the constant data.
constexpr char kMarkerKey = 0x5a;
constexpr char kFlippedMarker[] = {'.' ^ kMarkerKey, '@' ^ kMarkerKey, '@' ^ kMarkerKey,
                                   '$' ^ kMarkerKey, '$' ^ kMarkerKey, '$' ^ kMarkerKey,
                                   '@' ^ kMarkerKey, '@' ^ kMarkerKey, '.' ^ kMarkerKey};
volatile char gMarkerKey = kMarkerKey;

}  // namespace

std::string unlinkedFieldPattern() {
  std::string field(kProgramNameField - 1, ' ');
  for (size_t i = 0; i < sizeof kFlippedMarker; ++i)
    field[i] = static_cast<char>(kFlippedMarker[i] ^ gMarkerKey);
  field.push_back('\0');
  return field;
}

bool hasBuiltInProgram() { return quorix_program_name_field[0] != '.'; }

std::string builtInProgramName() { return hasBuiltInProgram() ? fieldText() : std::string(); }

void setProgramNameField(const std::string& baseName) {
  size_t n = std::min(baseName.size(), static_cast<size_t>(kProgramNameField - 1));
  for (size_t i = 0; i < static_cast<size_t>(kProgramNameField); ++i)
    quorix_program_name_field[i] = i < n ? baseName[i] : 0;
}

const std::string& applicationName() { return gApplicationName; }
void setApplicationName(const std::string& name) { gApplicationName = name; }

}  // namespace quorix
