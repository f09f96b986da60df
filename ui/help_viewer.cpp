/*
 * Finds the document beside a help file by trying a list of extensions on the path's stem, then
 * hands it to the desktop viewer. Help mode ends first, whatever the lookup gives, and batch mode
 * returns before the viewer is reached.
 */
#include "ui/help_viewer.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/desktop_viewer.h"
#include "ui/console_windows.h"
#include "ui/frontend.h"

namespace quorix {
namespace {

bool isFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

std::string helpDocumentFor(const std::string& helpFile) {
  const size_t slash = helpFile.find_last_of('/');
  size_t dot = helpFile.find_last_of('.');
  // A dot left of the last slash belongs to a directory: in "a.b/help" the dot is at 1 and the
  // slash at 3, so the whole path is the base.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    dot = helpFile.size();
  const std::string base = helpFile.substr(0, dot);
  // The order decides when several exist: lower-case .html wins over .txt.
  for (const char* ext : {".html", ".htm", ".txt", ".HTML", ".HTM", ".TXT"})
    if (isFile(base + ext)) return base + ext;
  return "";
}

void helpOpen(const std::string& helpFile, const std::string& topic) {
  leaveHelpMode();
  const std::string document = helpDocumentFor(helpFile);
  if (batchMode()) {
    if (document.empty())
      std::fprintf(stderr, "quorix: help %s at \"%s\": no .html or .txt beside it\n",
                   helpFile.c_str(), topic.c_str());
    else
      std::fprintf(stderr, "quorix: help %s at \"%s\": would open %s\n", helpFile.c_str(),
                   topic.c_str(), document.c_str());
    return;
  }
  if (document.empty() || !platform::openWithDesktopViewer(document))
    std::fprintf(stderr, "quorix: cannot show the help %s\n", helpFile.c_str());
}

}  // namespace quorix
