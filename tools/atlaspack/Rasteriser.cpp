// Running rsvg-convert over the SVG documents.
#include "tools/atlaspack/Rasteriser.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable. ChildEnvironment reads it to build the
// list handed to the renderers.
extern char** environ;

namespace atlaspack {
namespace {

// Both the PATH check and the spawn use this name, so they look for the same program.
constexpr const char* kProgram = "rsvg-convert";
constexpr size_t kParallel = 8;

// The process's environment, with FONTCONFIG_FILE set to `fontConfig` when one is given.
std::vector<std::string> ChildEnvironment(const std::filesystem::path& fontConfig) {
  std::vector<std::string> variables;
  // An inherited FONTCONFIG_FILE is left out when a new one is coming, as with two entries of that
  // name it would be unclear which one the child sees. The list is a copy, so this process's own
  // environment does not change.
  for (char** v = environ; *v; ++v)
    if (fontConfig.empty() || !std::string_view(*v).starts_with("FONTCONFIG_FILE=")) variables.emplace_back(*v);
  if (!fontConfig.empty()) variables.push_back("FONTCONFIG_FILE=" + fontConfig.string());
  return variables;
}

// Starts rsvg-convert on one file; -1 when it cannot be started.
pid_t Start(const std::filesystem::path& svg, const std::filesystem::path& png, int size,
            std::vector<std::string>& environment) {
  std::vector<std::string> args{kProgram, "--format=png", "--output=" + png.string()};
  if (size > 0) {
    args.push_back("--width=" + std::to_string(size));
    args.push_back("--height=" + std::to_string(size));
  }
  args.push_back(svg.string());
  std::vector<char*> argv;
  // The pointers are taken only after the last push_back, since growing `args` could move its
  // strings. `args` stays alive until the spawn call below has returned.
  for (auto& a : args) argv.push_back(a.data());
  // The spawn call finds the end of both lists by their null pointer.
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& v : environment) envp.push_back(v.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  // Returns an error number, not -1, on failure. A system may also report a program it cannot run
  // as a child that exits with 127, which Finished then turns into a failure.
  return posix_spawnp(&pid, kProgram, nullptr, nullptr, argv.data(), envp.data()) == 0 ? pid : -1;
}

bool Finished(pid_t pid) {
  int status = 0;
  // Blocks until the child ends and collects it, so no zombie stays behind. A child killed by a
  // signal counts as failed, as does a nonzero exit code.
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool RasteriserAvailable() {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::istringstream dirs(path);
  for (std::string dir; std::getline(dirs, dir, ':');) {
    // Empty PATH entries, which by tradition mean the current directory, are passed over.
    if (!dir.empty() && access((std::filesystem::path(dir) / kProgram).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::optional<std::string> FillTemplate(std::string_view svg, const std::map<std::string, std::string>& params,
                                        std::string& error) {
  std::string out;
  std::set<std::string> used;
  size_t pos = 0;
  while (true) {
    const size_t open = svg.find("{{", pos);
    if (open == std::string_view::npos) break;
    const size_t close = svg.find("}}", open);
    if (close == std::string_view::npos) {
      error = "a '{{' without its '}}'";
      return std::nullopt;
    }
    // In "x{{w}}y" open is 1 and close is 4, so the key is the 4 - 1 - 2 = 1 character from 3,
    // "w", and the search goes on at 6. With w = 5 the result is "x5y".
    const std::string key(svg.substr(open + 2, close - open - 2));
    const auto it = params.find(key);
    if (it == params.end()) {
      error = "the source's hole {{" + key + "}} has no value";
      return std::nullopt;
    }
    // The value goes straight to the output and is not searched again, so a "{{" inside a value
    // stays as text.
    out.append(svg.substr(pos, open - pos)).append(it->second);
    used.insert(key);
    pos = close + 2;
  }
  out.append(svg.substr(pos));
  for (const auto& [key, value] : params) {
    // A key may fill several holes; it only has to be used once.
    if (!used.count(key)) {
      error = "the parameter '" + key + "' fills no hole of the source";
      return std::nullopt;
    }
  }
  return out;
}

std::optional<std::vector<Picture>> Rasterise(const std::vector<RasterJob>& jobs, const std::filesystem::path& workDir,
                                              std::string& error, const std::filesystem::path& fontConfig) {
  std::vector<std::string> environment = ChildEnvironment(fontConfig);
  std::vector<std::filesystem::path> outputs;
  for (size_t i = 0; i < jobs.size(); ++i) {
    // File names come from the job's index, so two calls running at once need different work
    // folders.
    const auto svg = workDir / ("job" + std::to_string(i) + ".svg");
    // The temporary stream closes at the end of this statement, so the document is fully written
    // before a renderer opens it.
    std::ofstream(svg, std::ios::binary) << jobs[i].svgText;
    outputs.push_back(workDir / ("job" + std::to_string(i) + ".png"));
  }
  // A few renderers at a time: the whole list takes a fraction of a second instead of seconds.
  for (size_t first = 0; first < jobs.size(); first += kParallel) {
    // Batches run one after another: 20 jobs go as 8, 8 and 4, and the next batch waits for the
    // slowest of the current one.
    std::vector<std::pair<size_t, pid_t>> running;
    for (size_t i = first; i < std::min(jobs.size(), first + kParallel); ++i) {
      running.emplace_back(
          i, Start(workDir / ("job" + std::to_string(i) + ".svg"), outputs[i], jobs[i].size, environment));
    }
    bool failed = false;
    for (auto [i, pid] : running) {
      // The test for a negative pid must come first: waitpid takes -1 to mean any child and could
      // collect another job's renderer. The loop goes on after a failure so that the rest of the
      // batch is still waited for, and `error` keeps the first failed job.
      if (pid < 0 || !Finished(pid)) {
        if (!failed) error = jobs[i].label + ": " + kProgram + " failed";
        failed = true;
      }
    }
    if (failed) return std::nullopt;
  }
  std::vector<Picture> pictures;
  for (size_t i = 0; i < jobs.size(); ++i) {
    auto picture = ReadPng(outputs[i]);
    if (!picture) {
      error = jobs[i].label + ": the rendered picture does not read back";
      return std::nullopt;
    }
    pictures.push_back(std::move(*picture));
  }
  // With no jobs this is an empty list, not a failure.
  return pictures;
}

}  // namespace atlaspack
