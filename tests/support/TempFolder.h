// A fresh folder under the system's temporary folder, removed with everything in it when the
// test is done; tests write the data files they need into it.
#pragma once
#include <string>

namespace testsupport {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "doorrace-test-");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // The full path of `relative` inside the folder.
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }
  // Writes `content` to `relative`, making folders on the way; answers the full path.
  std::string Write(const std::string& relative, const std::string& content) const;

 private:
  std::string path_;
};

}  // namespace testsupport
