#pragma once
// Running the sound baker binary from the tests, on catalogues of the tests' own.

#include <string>

namespace velmo::bake {

struct BakerRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Runs the baker with `arguments` (already quoted where needed).
BakerRun runBaker(const std::string& arguments);

// A fresh directory under the system's temporary directory, removed at exit.
std::string makeTemporaryDirectory(const std::string& label);

// The fixture catalogue (tests/assets/fixtures), baked once per test process into a temporary directory.
const std::string& bakedFixtureDirectory();

std::string fixtureDirectory();

// The shell's view of a path: in single quotes, with any single quote escaped.
std::string shellQuoted(const std::string& path);

}  // namespace velmo::bake
