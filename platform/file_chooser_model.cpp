/*
 * Holds the chooser's directory, pattern, listing and edit text, and decides what each user action
 * means. Clicking an entry or typing changes only the edit text; select later reads that text as a
 * pattern, a directory or a file name, tried in that order. The listing is a snapshot, so a change
 * of directory or pattern has to be followed by relist.
 */
#include "platform/file_chooser_model.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace quorix::platform {
namespace {

namespace fs = std::filesystem;

// At a star, tries the rest of the pattern against each remaining suffix of the name, the empty
// one included. For "*.FST" and "a.fst" the star takes "a" and the rest matches without regard to
// case. The name must be used up when the pattern ends.
bool globMatch(const char* name, const char* pattern) {
  for (; *pattern; ++pattern, ++name) {
    if (*pattern == '*') {
      for (const char* rest = name;; ++rest) {
        if (globMatch(rest, pattern + 1)) return true;
        if (!*rest) return false;
      }
    }
    if (!*name) return false;
    if (*pattern != '?' && std::toupper(static_cast<unsigned char>(*pattern)) !=
                               std::toupper(static_cast<unsigned char>(*name)))
      return false;
  }
  return *name == '\0';
}

bool lessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::toupper(static_cast<unsigned char>(x)) <
           std::toupper(static_cast<unsigned char>(y));
  });
}

// An absolute name replaces the directory. The root already ends in a slash, so "/" and "etc" give
// "/etc".
std::string joinPath(const std::string& directory, const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  if (!directory.empty() && directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

bool hasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

}  // namespace

bool matchesPattern(const std::string& name, const std::string& pattern) {
  if (pattern == "*.*" || pattern == "*") return true;
  // A DOS pattern "NAME.*" also matches "NAME" without an extension.
  if (pattern.size() > 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0 &&
      name.find('.') == std::string::npos)
    return globMatch(name.c_str(), pattern.substr(0, pattern.size() - 2).c_str());
  return globMatch(name.c_str(), pattern.c_str());
}

FileChooserModel::FileChooserModel(std::string directory, std::string pattern,
                                   std::string defaultName)
    : directory_(std::move(directory)),
      pattern_(std::move(pattern)),
      edit_(std::move(defaultName)) {
  selectEnabled_ = !edit_.empty();
  relist();
}

void FileChooserModel::relist() {
  files_.clear();
  directories_.clear();
  // With error codes instead of exceptions, an unreadable directory gives an empty or partial
  // listing.
  std::error_code ec;
  fs::path here(directory_);
  if (here.has_parent_path() && here != here.root_path()) directories_.push_back("[..]");
  std::vector<std::string> subdirectories;
  for (fs::directory_iterator it(here, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // Names with a leading dot stay out of both lists.
    if (name.empty() || name[0] == '.') continue;
    std::error_code typeError;
    // The pattern filters files only. An entry whose type cannot be read counts as a file.
    if (it->is_directory(typeError)) {
      subdirectories.push_back(name);
    } else if (matchesPattern(name, pattern_)) {
      files_.push_back(name);
    }
  }
  std::sort(files_.begin(), files_.end(), lessNoCase);
  std::sort(subdirectories.begin(), subdirectories.end(), lessNoCase);
  // Added after sorting, so "[..]" stays at the top.
  for (const std::string& name : subdirectories) directories_.push_back("[" + name + "]");
}

// Undoes the display form: "[SUB]" gives "SUB" and "[..]" gives "..".
std::string FileChooserModel::entryPath(const std::string& entry) const {
  std::string name = entry;
  if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
    name = name.substr(1, name.size() - 2);
  return name;
}

bool FileChooserModel::enterDirectory(const std::string& path) {
  std::error_code ec;
  // Resolves ".." as well, so from /a/b it gives /a. directory_ changes only once the target
  // proves to be a directory.
  fs::path target = fs::weakly_canonical(fs::path(joinPath(directory_, path)), ec);
  if (ec || !fs::is_directory(target, ec)) return false;
  directory_ = target.string();
  return true;
}

void FileChooserModel::fileSelected(const std::string& name) {
  edit_ = name;
  selectEnabled_ = true;
}

void FileChooserModel::directorySelected(const std::string& entry) {
  edit_ = entryPath(entry) + "/*.*";
  selectEnabled_ = true;
}

FileChooserModel::Outcome FileChooserModel::directoryOpened(const std::string& entry) {
  if (enterDirectory(entryPath(entry))) relist();
  return Outcome::kOpen;
}

void FileChooserModel::editChanged(const std::string& text) {
  edit_ = text;
  selectEnabled_ = !text.empty();
}

FileChooserModel::Outcome FileChooserModel::select() {
  if (edit_.empty()) return Outcome::kNoName;
  if (hasWildcard(edit_)) {
    // A pattern, possibly with a directory in front: go there and list again.
    std::string text = edit_;
    size_t slash = text.rfind('/');
    if (slash != std::string::npos) {
      std::string where = slash == 0 ? "/" : text.substr(0, slash);
      // Leaves before the edit is cleared, so the typed text stays for correction.
      if (!enterDirectory(where)) return Outcome::kOpen;
      text = text.substr(slash + 1);
    }
    pattern_ = text.empty() ? "*.*" : text;
    edit_.clear();
    selectEnabled_ = false;
    relist();
    return Outcome::kOpen;
  }
  std::error_code ec;
  // A plain directory name moves there and keeps the current pattern.
  if (fs::is_directory(fs::path(joinPath(directory_, edit_)), ec)) {
    enterDirectory(edit_);
    edit_.clear();
    selectEnabled_ = false;
    relist();
    return Outcome::kOpen;
  }
  // Whether the file exists is not checked, so a new name can be chosen too.
  result_ = joinPath(directory_, edit_);
  return Outcome::kChosen;
}

}  // namespace quorix::platform
