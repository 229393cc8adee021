// tablegen: `tablegen build TABLE.csv OUT.bytes` exports a table source; `tablegen dump
// FILE.bytes` prints a table file as CSV. The table kind comes from the file name.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "TableKinds.h"

namespace fs = std::filesystem;

namespace {

// Command line front end that moves bytes between files and the table kinds. Build and Dump follow
// the same path: KindOf picks the kind from the file name, ReadFile loads the input, and the
// kind's function converts it. Each step that fails prints its own message and ends the command
// with kFailed, while a malformed command line gives kUsage. Build writes its output only when the
// export reported no errors.
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// An empty file gives an empty string; nullopt means it could not be opened.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written beside the target and renamed over it, so a build running at the same time never
// sees half a table.
bool WriteFileAtomically(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code ec;
  // The error is not looked at here, because without the folder opening the temporary file fails
  // below.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // The process id gives builds running at the same time separate temporary files.
  const fs::path temp = path.string() + ".tmp" + std::to_string(getpid());
  {
    // The block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

// Looks up the name without folder and last extension, so a table's .csv and .bytes files lead to
// the same kind.
const TableKind* KindOf(const fs::path& file) {
  const TableKind* kind = FindTableKind(file.stem().string());
  if (!kind) {
    std::cerr << file.string() << ": the file name names no table (known: " << TableKindNames() << ")\n";
  }
  return kind;
}

int Build(const fs::path& source, const fs::path& output) {
  // Only the source's name selects the kind; the output may be called anything.
  const TableKind* kind = KindOf(source);
  if (!kind) return kFailed;
  std::optional<std::string> text = ReadFile(source);
  if (!text) {
    std::cerr << source.string() << ": cannot be read\n";
    return kFailed;
  }
  std::vector<std::string> errors;
  std::vector<std::uint8_t> bytes = kind->Export(*text, source.string(), errors);
  // All errors are printed, so a table can be corrected in one go.
  for (const std::string& error : errors) std::cerr << error << "\n";
  if (!errors.empty()) return kFailed;
  if (!WriteFileAtomically(output, bytes)) {
    std::cerr << output.string() << ": cannot be written\n";
    return kFailed;
  }
  return 0;
}

int Dump(const fs::path& file) {
  const TableKind* kind = KindOf(file);
  if (!kind) return kFailed;
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) {
    std::cerr << file.string() << ": cannot be read\n";
    return kFailed;
  }
  std::string text;
  // A view into `bytes`, which has to stay alive and unchanged during the call.
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  if (!kind->Dump({data, bytes->size()}, file.string(), text)) {
    // On failure `text` holds the error message in place of the CSV.
    std::cerr << text << "\n";
    return kFailed;
  }
  // Printed without an added newline, so redirected output is exactly the formatted source.
  std::cout << text;
  return 0;
}

int Usage() {
  std::cerr << "usage: tablegen build TABLE.csv OUT.bytes\n"
               "       tablegen dump FILE.bytes\n"
               "The table is named by the file name: "
            << TableKindNames() << ".\n";
  return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The number of arguments must fit too; everything else ends in the usage text.
  if (args.size() == 3 && args[0] == "build") return Build(args[1], args[2]);
  if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
  return Usage();
}
