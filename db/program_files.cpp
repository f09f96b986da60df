#include "db/program_files.h"

#include <algorithm>

#include "db/file_layer.h"

namespace quorix {

namespace {

// The index of the listing of `file`, when the layer's entry is still the
// one opened for it (the entry points at the name this listing holds);
// -1 otherwise, and a listing whose entry is gone is dropped.
int findListed(ProgramFiles& files, int file) {
  auto it = std::find_if(files.open.begin(), files.open.end(),
                         [file](const ProgramFiles::Open& o) { return o.file == file; });
  if (it == files.open.end()) return -1;
  const FileEntry* entry = fileEntry(file);
  if (entry && entry->name == it->name->c_str()) return static_cast<int>(it - files.open.begin());
  files.open.erase(it);
  return -1;
}

}  // namespace

ProgramFiles::~ProgramFiles() { programFilesCloseAll(*this); }

int programFileOpen(ProgramFiles& files, const std::string& path, int flags, bool create) {
  auto name = std::make_unique<std::string>(path);
  const int file = create ? fileCreate(name->c_str(), flags) : fileOpen(name->c_str(), flags);
  if (file < 0) return -1;
  // A number the layer hands out again was closed underneath a listing.
  findListed(files, file);
  files.open.push_back({file, std::move(name)});
  return file;
}

bool programFileListed(ProgramFiles& files, int file) { return findListed(files, file) >= 0; }

int programFileClose(ProgramFiles& files, int file) {
  const int at = findListed(files, file);
  if (at < 0) return -1;
  const int result = fileClose(file);
  files.open.erase(files.open.begin() + at);
  return result;
}

void programFilesCloseAll(ProgramFiles& files) {
  while (!files.open.empty()) {
    const int file = files.open.back().file;
    if (programFileListed(files, file)) programFileClose(files, file);
  }
}

}  // namespace quorix
