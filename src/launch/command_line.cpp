/*
 * Walks the arguments once from left to right to fill an Options, then checks the combinations
 * that can be judged only when all of them are known. The first problem found ends the parse with
 * an empty result and a message in error. An option given twice keeps its later value.
 */
#include "launch/command_line.hpp"

#include <filesystem>
#include <system_error>

#include "platform/base/parse.hpp"

namespace velmo::launch {
namespace {
// A power of two has a single bit set, so the test clears the lowest set bit and expects nothing
// to be left: 256 & 255 is 0, while 300 & 299 is 296. The check for a positive number comes first
// because 0 would pass the bit test too.
bool validAudioBuffer(int frames) {
  bool powerOfTwo = frames > 0 && (frames & (frames - 1)) == 0;
  return powerOfTwo && frames >= kMinAudioBufferFrames && frames <= kMaxAudioBufferFrames;
}
}  // namespace

const char* usage() {
  return "usage: velmo [--fullscreen] [--screen NAME] [--data-dir DIR] [--seed N] [--frames N]\n"
         "             [--audio-buffer FRAMES] [--screenshot PATH] [--script FILE [--log FILE]]\n"
         "       velmo --headless --script FILE [--data-dir DIR] [--screen NAME] [--seed N] [--log FILE]\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moves i onto the value, so the loop does not read it as an option next. The reference a
      // stays on the option itself, which is the name the messages need.
      out = args[++i];
      return true;
    };
    // A name or path left empty would quietly mean the default (the first screen, the user's own data
    // directory), which is not what was asked for.
    auto named = [&](std::string& out) {
      if (!value(out)) return false;
      if (!out.empty()) return true;
      error = a + " needs a value, not an empty one";
      return false;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--script") {
      if (!named(o.script)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!named(o.dataDir)) return std::nullopt;
    } else if (a == "--screen") {
      if (!named(o.screen)) return std::nullopt;
    } else if (a == "--log") {
      if (!named(o.logFile)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!named(o.screenshot)) return std::nullopt;
    } else if (a == "--seed") {
      std::uint64_t seed = 0;
      if (!value(v)) return std::nullopt;
      if (!base::parseWhole(v, seed)) {
        error = "--seed needs a whole number, not " + v;
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      // A negative count is refused, so -1 in Options can only mean that the option was not given.
      if (!base::parseWhole(v, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number, not " + v;
        return std::nullopt;
      }
    } else if (a == "--audio-buffer") {
      if (!value(v)) return std::nullopt;
      if (!base::parseWhole(v, o.audioBufferFrames) || !validAudioBuffer(o.audioBufferFrames)) {
        error = "--audio-buffer needs a power of two from " + std::to_string(kMinAudioBufferFrames) + " to " +
                std::to_string(kMaxAudioBufferFrames) + ", not " + v;
        return std::nullopt;
      }
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // Asking for help lifts this check, so --headless --help parses without a script.
  if (o.headless && o.script.empty() && !o.help) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  if (o.script.empty() && !o.logFile.empty()) {
    error = "--log belongs to --script";
    return std::nullopt;
  }
  // The log would grow from the very lines it is read from, for ever.
  std::error_code ec;
  // Compares the files themselves, so two spellings of one path are caught. With ec passed, a log
  // that does not exist yet throws nothing and is accepted. The check above has already made sure
  // that a log comes with a script.
  if (!o.logFile.empty() && std::filesystem::equivalent(o.script, o.logFile, ec) && !ec) {
    error = "--log names the script file " + o.script;
    return std::nullopt;
  }
  if (o.headless && !o.screenshot.empty()) {
    error = "--screenshot belongs to the window (headless scripts have a screenshot line)";
    return std::nullopt;
  }
  return o;
}

}  // namespace velmo::launch
