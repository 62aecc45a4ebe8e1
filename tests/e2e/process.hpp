#pragma once
// Running the real velmo binary from tests: a child process with its own environment, its standard
// output captured, and a time limit; and a private X server for tests that open a window.

#include <string>
#include <string_view>
#include <utility>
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

// Runs `script` headless on `screen`, with a data directory of its own holding `files` (name, text) first;
// the run must end with exit code 0. Returns the log's lines.
std::vector<std::string> runOnScreen(const std::string& screen, const std::string& script,
                                     const std::vector<std::pair<std::string, std::string>>& files = {});
// The events (what follows "F n ") of the lines whose first word is one of `kinds`.
std::vector<std::string> eventsOf(const std::vector<std::string>& lines,
                                  std::initializer_list<std::string_view> kinds);

}  // namespace velmo::testing
