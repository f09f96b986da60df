// The file chooser dialog ("SelectFile" layout).
#pragma once
#include <string>

namespace quorix::platform {

struct FileChooserRequest {
  std::string prompt;       // shown above the lists; may be empty
  std::string pattern;      // "*.FST" and the like
  std::string defaultName;  // put in the edit, selected
  bool allowNew = false;    // shows the "New" button
};

// 0 with the chosen path in `result`, 1 for New, -1 when cancelled.
int runFileChooser(const FileChooserRequest& request, std::string& result);

}  // namespace quorix::platform
