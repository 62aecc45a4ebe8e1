#pragma once
// Running the real velmo binary from tests: a child process with its own environment, its standard
// output captured, and a time limit; and a private X server for tests that open a window.

#include <string>
#include <vector>

namespace velmo::testing {

struct ProcessResult {
  int exitCode = -1;  // -1 when it had to be killed
  std::string out;
  std::string err;
};

// Runs argv[0] (a path) with `env` added to this process's environment.
ProcessResult runProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         int timeoutSeconds);

// An Xvfb server on a display of its own choosing, stopped with the object.
class PrivateDisplay {
 public:
  PrivateDisplay();
  ~PrivateDisplay();
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;
  bool ok() const { return !display_.empty(); }
  const std::string& display() const { return display_; }  // ":N"

 private:
  int pid_ = -1;
  std::string display_;
};

// A fresh empty directory under the system's temporary directory, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::vector<std::string> splitLines(const std::string& text);

}  // namespace velmo::testing

namespace velmo::testing {

// The lines without the ad controller's start of the run (the network's set-up, the consent flow and
// its first loads), for tests about something else that compare whole logs.
std::vector<std::string> withoutAdStart(const std::vector<std::string>& lines);

}  // namespace velmo::testing
