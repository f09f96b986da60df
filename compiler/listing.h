// The readable text form of a program file: statements of named items,
// pool constants written in place, symbols, procedures and labels.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorix {

// Builds program bytes from a listing. Errors are reported as
// "name:line: error: message" lines in `diagnostics`.
bool assembleListing(const std::string& text, const std::string& name,
                     std::vector<uint8_t>& program, std::string& diagnostics);

// Prints the listing of program bytes. Returns false (with a reason) when
// the file is not a program file at all; malformed statements are shown as
// raw words rather than refused.
bool printListing(const std::vector<uint8_t>& program, std::string& listing,
                  std::string* why = nullptr);

}  // namespace quorix
