/*
 * Runs the baker as a child process through the shell and manages the temporary directories it
 * writes to. The fixture bake joins the two: it makes a directory, bakes into it on first request,
 * and hands the same path to later callers. Directories are recorded in one process-wide list,
 * whose destructor deletes them at normal exit.
 */
#include "baker_run.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace velmo::bake {

namespace {

// Directories made by this process, removed when it ends.
struct Cleanup {
  std::vector<std::string> directories;
  ~Cleanup() {
    // The error_code overload reports failure without throwing, since an exception leaving a
    // destructor would end the process.
    std::error_code ec;
    for (const auto& directory : directories) std::filesystem::remove_all(directory, ec);
  }
};

Cleanup& cleanup() {
  static Cleanup instance;
  return instance;
}

}  // namespace

std::string shellQuoted(const std::string& path) {
  std::string out = "'";
  // A single quote cannot be escaped inside single quotes, so the string is closed, a quote added
  // and the string reopened: it's becomes 'it'\''s'.
  for (char c : path) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

BakerRun runBaker(const std::string& arguments) {
  // The soundfont library's own allocations are not ours to chase under the leak checker.
  std::string command =
      "ASAN_OPTIONS=detect_leaks=0 " + shellQuoted(VELMO_BAKE_SOUNDS) + " " + arguments + " 2>&1";
  BakerRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> chunk;
  // Reads to end of file before pclose, so the baker can't stall on a full pipe.
  while (std::size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe))
    run.output.append(chunk.data(), got);
  int status = pclose(pipe);
  // A baker killed by a signal has no exit code and yields -1, as does a failed popen.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string makeTemporaryDirectory(const std::string& label) {
  static int counter = 0;
  auto path = std::filesystem::temp_directory_path() /
              ("velmo_" + label + "_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  // Clears what an earlier process with the same id may have left.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  cleanup().directories.push_back(path.string());
  return path.string();
}

std::string fixtureDirectory() {
  return VELMO_FIXTURE_DIR;
}

const std::string& bakedFixtureDirectory() {
  static const std::string directory = [] {
    std::string out = makeTemporaryDirectory("fixture_bake");
    BakerRun run = runBaker("--catalogues " + shellQuoted(fixtureDirectory() + "/sounds") + " --out " +
                            shellQuoted(out));
    // Throwing leaves the static uninitialised, so the next call bakes again.
    if (run.exitCode != 0) throw std::runtime_error("the fixture bake failed:\n" + run.output);
    return out;
  }();
  return directory;
}

}  // namespace velmo::bake
