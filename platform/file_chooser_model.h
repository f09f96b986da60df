// What the file chooser does, apart from showing it: the listing of a
// directory under a pattern and the answers to the user's actions.
#pragma once
#include <string>
#include <vector>

namespace quorix::platform {

// DOS-style pattern match without regard to case: "*" and "?" as wildcards,
// "*.*" matching every name (also names without an extension).
bool matchesPattern(const std::string& name, const std::string& pattern);

class FileChooserModel {
 public:
  enum class Outcome { kOpen, kChosen, kNew, kCancelled, kNoName };

  FileChooserModel(std::string directory, std::string pattern, std::string defaultName);

  const std::string& directory() const { return directory_; }
  const std::string& pattern() const { return pattern_; }
  const std::vector<std::string>& files() const { return files_; }
  // Directory entries as shown: "[..]" and "[NAME]".
  const std::vector<std::string>& directories() const { return directories_; }
  const std::string& editText() const { return edit_; }
  bool selectEnabled() const { return selectEnabled_; }
  // The chosen path once the outcome is kChosen.
  const std::string& result() const { return result_; }

  void fileSelected(const std::string& name);
  void directorySelected(const std::string& entry);
  Outcome directoryOpened(const std::string& entry);
  void editChanged(const std::string& text);
  // The "&Select" button: changes directory, relists under a new pattern,
  // or chooses the file named in the edit.
  Outcome select();

 private:
  void relist();
  bool enterDirectory(const std::string& path);
  std::string entryPath(const std::string& entry) const;

  std::string directory_;
  std::string pattern_;
  std::vector<std::string> files_;
  std::vector<std::string> directories_;
  std::string edit_;
  bool selectEnabled_ = false;
  std::string result_;
};

}  // namespace quorix::platform
