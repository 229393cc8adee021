// A program beside the benchmark (the doorrace binary, or a helper), run to its end as a child
// process: what it wrote on standard output, its exit status, its wall time, its peak resident
// memory and its minor page faults.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// Starts the doorrace program with its standard output on a pipe and its error output discarded,
// reads the pipe until the child closes it, then reaps the child for its status and memory use.
// HaveDisplay tells a caller whether DISPLAY is set to anything.
extern char** environ;

namespace benchrun {

struct RunnerRun {
  int status = -1;
  std::string out;
  double wallMs = 0;
  double peakMegabytes = 0;
  long minorFaults = 0;
};

inline std::string BinaryBeside(const char* name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

inline RunnerRun RunProgram(std::string binary, std::vector<std::string> args) {
  RunnerRun run;
  std::vector<char*> argv{binary.data()};
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return run;
  }
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int raw = 0;
  rusage usage{};
  wait4(pid, &raw, 0, &usage);
  run.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  run.minorFaults = usage.ru_minflt;
  return run;
}

inline RunnerRun RunRunner(std::vector<std::string> args) { return RunProgram(BinaryBeside("doorrace"), std::move(args)); }

inline bool HaveDisplay() { return getenv("DISPLAY") && *getenv("DISPLAY"); }

}  // namespace benchrun
