// Child processes over fork and exec, their output in temporary files.
#include "tests/e2e/DoorraceProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tests/support/World.h"

namespace e2e {
namespace {

// A file that does not exist yet reads as an empty string, so output can be asked for before the
// child has opened its files.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string DoorraceProcess::BinaryPath() {
  // The link names the running test executable, so the binary is found whatever folder the tests
  // were started from.
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "doorrace").string();
}

DoorraceProcess::DoorraceProcess(std::vector<std::string> args, const std::string& workingFolder) {
  std::string folder = testsupport::MakeTempFolder("doorrace-e2e-out-");
  outFile_ = folder + "/out.txt";
  errFile_ = folder + "/err.txt";
  std::string binary = BinaryPath();
  // Everything the child needs is made before the fork: it only opens, duplicates and executes.
  std::vector<char*> argv{binary.data()};
  // These pointers lead into `args` and `binary`, which outlive the execv call; the null added
  // after them marks the end of the list.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    int out = open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    // The exits 126 (folder not entered) and 127 (binary not executed) reach the test as
    // Finished::status. _exit leaves without flushing stream buffers copied from the parent.
    if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0) _exit(126);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
}

DoorraceProcess::~DoorraceProcess() {
  if (pid_ > 0) {
    // A positive pid_ means a child not yet reaped. It must be gone before its output folder is
    // removed below.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ec;
  std::filesystem::remove_all(std::filesystem::path(outFile_).parent_path(), ec);
}

std::string DoorraceProcess::OutputSoFar() const { return ReadFile(outFile_); }

Finished DoorraceProcess::Collect(int rawStatus) {
  // The child is reaped by now and its number may be given to another process, so Kill and the
  // destructor must not use it again.
  pid_ = -1;
  Finished f;
  if (WIFEXITED(rawStatus)) f.status = WEXITSTATUS(rawStatus);
  if (WIFSIGNALED(rawStatus)) f.signal = WTERMSIG(rawStatus);
  f.out = ReadFile(outFile_);
  f.err = ReadFile(errFile_);
  return f;
}

Finished DoorraceProcess::Wait(double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int raw = 0;
  while (pid_ > 0) {
    // WNOHANG returns 0 while the child runs, so the loop can check the deadline between sleeps.
    pid_t done = waitpid(pid_, &raw, WNOHANG);
    if (done == pid_) return Collect(raw);
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &raw, 0);
      return Collect(raw);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Reached when the fork failed or the child was already collected: status -1, signal 0 and no
  // text.
  return {};
}

void DoorraceProcess::Kill(int signal) {
  if (pid_ > 0) kill(pid_, signal);
}

Finished RunDoorrace(std::vector<std::string> args, double seconds, const std::string& workingFolder) {
  DoorraceProcess process(std::move(args), workingFolder);
  return process.Wait(seconds);
}

}  // namespace e2e
