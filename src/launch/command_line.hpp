#pragma once
// The command line of the velmo program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmo::launch {

// The audio device's buffer in frames at 48 kHz, a power of two within the bounds. Smaller buffers
// answer a key sooner; larger ones survive a busy machine without gaps.
inline constexpr int kDefaultAudioBufferFrames = 256;
inline constexpr int kMinAudioBufferFrames = 64;
inline constexpr int kMaxAudioBufferFrames = 8192;

struct Options {
  bool headless = false;
  std::string script;   // --script FILE (headless, or driving the window)
  std::string dataDir;  // --data-dir DIR, else the user's data directory
  std::string screen;   // --screen NAME, else the first screen
  std::optional<std::uint64_t> seed;
  std::string logFile;     // --log FILE (with --script), else standard output
  std::string screenshot;  // --screenshot PATH (window): the last frame's layer as a PNG
  bool fullscreen = false;
  std::int64_t frames = -1;                           // --frames N: stop after N frames
  int audioBufferFrames = kDefaultAudioBufferFrames;  // --audio-buffer N (desktop)
  bool help = false;
};

// Parses argv[1..]; on failure returns nothing and sets `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace velmo::launch
