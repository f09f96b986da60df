// The text of LIST / DISPLAY STRUCTURE for a work area, line by line.
#pragma once
#include <string>
#include <vector>

namespace quorix {

struct WorkArea;

// Each entry is one piece of output with its leading line break, as the
// listing prints it; DISPLAY pauses between them.
std::vector<std::string> structureListing(const WorkArea& w);

}  // namespace quorix
