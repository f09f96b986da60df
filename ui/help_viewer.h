// Help files. This system has no viewer of the old help format, so a help
// file stands for a document of the same name beside it (.html, .htm or
// .txt), which the desktop's viewer opens; in batch mode one line on
// stderr says what would be opened.
#pragma once
#include <string>

namespace quorix {

// The document that stands for `helpFile`, or "" when there is none.
std::string helpDocumentFor(const std::string& helpFile);
// Opens the help at `topic` and leaves help mode.
void helpOpen(const std::string& helpFile, const std::string& topic);

}  // namespace quorix
