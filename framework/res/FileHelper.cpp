// File-system helpers over std::filesystem and file streams.
#include "framework/res/FileHelper.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"

namespace qlFW::Res {
namespace fs = std::filesystem;
namespace {

// Reading and writing go through two central places, Write here and ReadBytes, and the text and
// line forms are built on them. Failures are logged and not thrown, so callers of the void
// operations cannot tell that one failed. The WriteAll forms create the folder first, while the
// ToPath forms and AppendText expect it to exist.
void Write(const std::string& path, const char* data, size_t size, std::ios::openmode mode) {
  // Binary mode keeps line ends as given on every platform; mode chooses between replacing the
  // content and adding to its end.
  std::ofstream out(path, std::ios::binary | mode);
  if (out) out.write(data, static_cast<std::streamsize>(size));
  // Tested again outside the first check so that a file that could not be opened is logged as
  // well.
  if (!out) platform::Log::Error("FileHelper couldn't write " + path);
}

}  // namespace

std::string FileHelper::GetDirNameByAssetPath(const std::string& assetPath) {
  if (assetPath.empty()) {
    platform::Log::Error("FileHelper GetDirNameByAssetPath assetPath is null or empty! ");
    return "";
  }
  // A bare "c.txt" has no parent and gives an empty text, while "a/b/" gives "b" because the part
  // after the last slash is empty.
  return fs::path(assetPath).parent_path().filename().string();
}

void FileHelper::WriteTextToPath(const std::string& filePath, const std::string& content) {
  if (filePath.empty()) return;
  Write(filePath, content.data(), content.size(), std::ios::trunc);
}

void FileHelper::WriteAllBytesToPath(const std::string& filePath, const std::vector<uint8_t>& data) {
  if (filePath.empty()) return;
  Write(filePath, reinterpret_cast<const char*>(data.data()), data.size(), std::ios::trunc);
}

void FileHelper::AppendText(const std::string& filePath, const std::string& content) {
  if (filePath.empty()) return;
  Write(filePath, content.data(), content.size(), std::ios::app);
}

std::string FileHelper::ReadText(const std::string& filePath) {
  std::vector<uint8_t> bytes = ReadBytes(filePath);
  return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> FileHelper::ReadAllLineText(const std::string& filePath) {
  std::istringstream text(ReadText(filePath));
  std::vector<std::string> lines;
  // The text "a\r\n\r\nb\n" gives "a", "" and "b": blank lines are kept, and the final line end
  // adds no extra one.
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<uint8_t> FileHelper::ReadBytes(const std::string& filePath) {
  if (filePath.empty()) return {};
  std::optional<std::vector<uint8_t>> bytes = platform::ReadFileBytes(filePath);
  // An empty file and a failed read both come back as no bytes; the log line is the only
  // difference.
  if (!bytes) {
    platform::Log::Error("FileHelper couldn't read " + filePath);
    return {};
  }
  return std::move(*bytes);
}

void FileHelper::ClearDir(const std::string& dirPath) {
  if (dirPath.empty()) return;
  std::error_code ec;
  // A path that names a plain file is left alone.
  if (fs::is_directory(dirPath, ec)) fs::remove_all(dirPath, ec);
  if (ec) platform::Log::Error("FileHelper couldn't clear " + dirPath + ": " + ec.message());
}

void FileHelper::DeleteFile(const std::string& filePath) {
  if (filePath.empty()) return;
  std::error_code ec;
  // Folders are not removed here, even empty ones.
  if (fs::is_regular_file(filePath, ec)) fs::remove(filePath, ec);
  if (ec) platform::Log::Error("FileHelper couldn't delete " + filePath + ": " + ec.message());
}

void FileHelper::EnsureDir(const std::string& dirPath) {
  if (dirPath.empty()) return;
  std::error_code ec;
  // Makes missing parents too, and a folder that already exists is not an error.
  fs::create_directories(dirPath, ec);
  if (ec) platform::Log::Error("FileHelper couldn't create " + dirPath + ": " + ec.message());
}

// Only tests and creates nothing; a folder at that path, or a path that cannot be examined,
// answers false without a log line.
bool FileHelper::EnsureFlie(const std::string& filePath) {
  std::error_code ec;
  return !filePath.empty() && fs::is_regular_file(filePath, ec);
}

void FileHelper::CheckDirectory(const std::string& filePath) {
  fs::path folder = fs::path(filePath).parent_path();
  // For "a/b/c.txt" this makes "a/b"; a bare file name has no folder part and needs none.
  if (!folder.empty()) EnsureDir(folder.string());
}

void FileHelper::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (path.empty()) return;
  CheckDirectory(path);
  WriteAllBytesToPath(path, bytes);
}

void FileHelper::WriteAllText(const std::string& path, const std::string& contents) {
  if (path.empty()) return;
  CheckDirectory(path);
  WriteTextToPath(path, contents);
}

void FileHelper::WriteAllLines(const std::string& path, const std::vector<std::string>& contents) {
  if (path.empty()) return;
  std::string text;
  // The last line gets a line end too, so "a" and "b" become "a\nb\n"; an empty list leaves an
  // empty file.
  for (const std::string& line : contents) text += line + "\n";
  WriteAllText(path, text);
}

}  // namespace qlFW::Res
