// File-system helpers. A missing (empty) path makes an operation do nothing and answer its empty
// result; a file that cannot be read or written is logged and answers empty as well.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qlFW::Res {

class FileHelper {
 public:
  // The name of the folder holding `assetPath` ("b" for "a/b/c.txt").
  static std::string GetDirNameByAssetPath(const std::string& assetPath);

  static void WriteTextToPath(const std::string& filePath, const std::string& content);
  static void WriteAllBytesToPath(const std::string& filePath, const std::vector<uint8_t>& data);
  static void AppendText(const std::string& filePath, const std::string& content);
  static std::string ReadText(const std::string& filePath);
  static std::vector<std::string> ReadAllLineText(const std::string& filePath);
  static std::vector<uint8_t> ReadBytes(const std::string& filePath);

  // Deletes the folder and everything in it, if it exists.
  static void ClearDir(const std::string& dirPath);
  static void DeleteFile(const std::string& filePath);
  static void EnsureDir(const std::string& dirPath);
  // Whether the file exists.
  static bool EnsureFlie(const std::string& filePath);

  // These make the file's folder first when it is missing.
  static void WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
  static void WriteAllText(const std::string& path, const std::string& contents);
  static void WriteAllLines(const std::string& path, const std::vector<std::string>& contents);

 private:
  static void CheckDirectory(const std::string& filePath);
};

}  // namespace qlFW::Res
