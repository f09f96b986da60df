// The file chooser dialog ("SelectFile" layout).
#pragma once
#include <string>

namespace quorix::platform {

struct FileChooserRequest {
  std::string prompt;       // shown above the lists; may be empty
  std::string pattern;      // "*.FST" and the like
  std::string defaultName;  // put in the edit, selected
  bool allowNew = false;    // shows the "New" button
  // The owner's client origin on the screen; the layout places the dialog
  // relative to it.
  int ownerX = 0;
  int ownerY = 0;
};

// 0 with the chosen path in `result`, 1 for New, -1 when cancelled.
int runFileChooser(const FileChooserRequest& request, std::string& result);

}  // namespace quorix::platform
