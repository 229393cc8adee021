// The real doorrace binary (beside the test executable) as a child process: started with flags,
// its standard output and error caught in files, waited for with a time limit, or killed.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

struct Finished {
  int status = -1;       // the exit status; -1 when it did not exit by itself
  int signal = 0;        // the signal that ended it, if one did
  std::string out, err;  // what it wrote
};

class DoorraceProcess {
 public:
  // Started in `workingFolder`, or in the test's own folder when it is empty.
  explicit DoorraceProcess(std::vector<std::string> args, const std::string& workingFolder = {});
  ~DoorraceProcess();
  DoorraceProcess(const DoorraceProcess&) = delete;
  DoorraceProcess& operator=(const DoorraceProcess&) = delete;

  // What it has written to standard output so far.
  std::string OutputSoFar() const;
  // Waits until it ends, at most `seconds` (then kills it).
  Finished Wait(double seconds);
  void Kill(int signal);

  static std::string BinaryPath();

 private:
  Finished Collect(int rawStatus);

  pid_t pid_ = -1;
  std::string outFile_, errFile_;
};

// Runs to the end and answers what it did.
Finished RunDoorrace(std::vector<std::string> args, double seconds = 120, const std::string& workingFolder = {});

}  // namespace e2e
