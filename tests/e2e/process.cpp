/*
 * Starts the binary or an X server as a child process and turns captured output into lists of log
 * lines. A test can enter through runOnScreen, which fills a temporary directory with the script
 * and saved files, waits in runProcess until the child is reaped, and splits its standard output;
 * withoutAdStart and eventsOf then narrow such lines down. The directory must outlive the child
 * that reads from it, so it is a local object removed when the function returns.
 */
#include "process.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace velmo::testing {

ProcessResult runProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         int timeoutSeconds) {
  ProcessResult result;
  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return result;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    close(outPipe[0]);
    close(errPipe[0]);
    // putenv keeps the pointer instead of copying the string, which works because env outlives the
    // exec.
    for (const auto& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    // _exit skips the exit handlers and stdio buffers copied from the test process; 127 follows
    // the shell's code for a command that could not be run.
    _exit(127);
  }
  // The parent must drop its write ends, or its reads would never reach end of file and the loop
  // would last until the deadline.
  close(outPipe[1]);
  close(errPipe[1]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  int open = 2;
  bool killed = false;
  // Both pipes are drained in one loop so that a child filling one of them cannot block while the
  // other is read. The time left is worked out afresh each round, which bounds the whole run and
  // not a single wait.
  while (open > 0) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      killed = true;
      break;
    }
    if (poll(fds, 2, static_cast<int>(left.count())) <= 0) continue;
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
      if (n <= 0) {
        close(fds[k].fd);
        fds[k].fd = -1;
        --open;
      } else {
        (k == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
      }
    }
  }
  for (auto& f : fds)
    if (f.fd >= 0) close(f.fd);
  int status = 0;
  waitpid(pid, &status, 0);
  // A death by signal is reported as 128 plus its number, so an abort (6) gives 134; a timeout
  // gives -1.
  result.exitCode = killed ? -1 : (WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return result;
}

PrivateDisplay::PrivateDisplay() {
  int fdPipe[2];
  if (pipe(fdPipe) != 0) return;
  pid_t pid = fork();
  if (pid == 0) {
    close(fdPipe[0]);
    int devnull = ::open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    std::string fd = std::to_string(fdPipe[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // With this end closed, a server that fails to start gives end of file, and the wait stops
  // before its 20 seconds are up.
  close(fdPipe[1]);
  pid_ = pid;
  // Xvfb writes the display number it chose once it accepts clients.
  std::string number;
  pollfd p{fdPipe[0], POLLIN, 0};
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (poll(&p, 1, 200) <= 0) continue;
    char c;
    if (read(fdPipe[0], &c, 1) != 1) break;
    if (c == '\n') break;
    number += c;
  }
  close(fdPipe[0]);
  // The bytes 99 and a newline give ":99". With nothing read, display_ stays empty and ok()
  // reports false.
  if (!number.empty()) display_ = ":" + number;
}

PrivateDisplay::~PrivateDisplay() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmo-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X characters in place; on failure path_ stays
  // empty and the destructor removes nothing.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace velmo::testing

namespace velmo::testing {

std::vector<std::string> withoutAdStart(const std::vector<std::string>& lines) {
  auto event = [](const std::string& line) {
    const auto space = line.find(' ', 2);
    return space == std::string::npos ? std::string() : line.substr(space + 1);
  };
  // The start ends with app-open ads switched on; the loads of that frame and before are its own.
  std::string endFrame;
  for (const std::string& l : lines)
    if (event(l) == "ad app_open enable") {
      endFrame = l.substr(0, l.find(' ', 2));
      break;
    }
  std::vector<std::string> out;
  bool started = false;
  for (const std::string& l : lines) {
    const std::string e = event(l);
    const bool setUp = e == "ad init" || e.rfind("ad consent ", 0) == 0;
    // The enable line still counts as part of the start because started is set after this test.
    // With a start ending in F 2, a load at F 14 is kept; when no enable line exists, loads are
    // kept throughout.
    const bool firstLoad = !started && !endFrame.empty() &&
                           (e == "ad app_open enable" || (e.rfind("ad ", 0) == 0 && e.ends_with(" load")));
    if (!endFrame.empty() && l.substr(0, l.find(' ', 2)) == endFrame && e == "ad app_open enable")
      started = true;
    if (setUp || firstLoad) continue;
    out.push_back(l);
  }
  return out;
}

std::vector<std::string> runOnScreen(const std::string& screen, const std::string& script,
                                     const std::vector<std::pair<std::string, std::string>>& files) {
  TempDir dir;
  const std::string data = dir.path() + "/data";
  std::filesystem::create_directories(data);
  for (const auto& [name, text] : files) std::ofstream(data + "/" + name) << text;
  const std::string path = dir.path() + "/script.txt";
  std::ofstream(path) << script;
  auto result = runProcess(
      {VELMO_BINARY, "--headless", "--script", path, "--data-dir", data, "--screen", screen}, {}, 60);
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  return splitLines(result.out);
}

std::vector<std::string> eventsOf(const std::vector<std::string>& lines,
                                  std::initializer_list<std::string_view> kinds) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string f, frame, event;
    in >> f >> frame >> event;
    // The first word must match exactly, and the frame number is cut: "F 11 gain rhythm 0.4"
    // becomes "gain rhythm 0.4".
    for (std::string_view wanted : kinds)
      if (event == wanted) out.push_back(line.substr(line.find(' ', line.find(' ') + 1) + 1));
  }
  return out;
}

}  // namespace velmo::testing
