#pragma once
// The command line of the velmo program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmo::app {

struct Options {
  bool headless = false;
  std::string script;   // --script FILE (headless, or driving the window)
  std::string dataDir;  // --data-dir DIR, else the user's data directory
  std::string screen;   // --screen NAME, else the first screen
  std::optional<std::uint64_t> seed;
  std::string logFile;     // --log FILE (with --script), else standard output
  std::string screenshot;  // --screenshot PATH (window): the last frame's layer as a PNG
  bool fullscreen = false;
  std::int64_t frames = -1;  // --frames N: stop after N frames
  bool help = false;
};

// Parses argv[1..]; on failure returns nothing and sets `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace velmo::app
