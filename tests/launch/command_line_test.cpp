/*
 * Checks how parseOptions turns an argument list into options or a refusal. A refused list yields
 * no value and leaves its message in the error string the caller passed. Two of the tests walk
 * tables of cases, and the last also writes a real script file to the temporary directory.
 */
#include "launch/command_line.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velmo::launch {
namespace {

TEST(CommandLine, AudioBufferIsAPowerOfTwoWithinTheDevicesRange) {
  struct Case {
    const char* value;
    bool accepted;
  };
  // 64 and 8192 are the ends of the range, and 32 and 16384 the next powers of two beyond them; 96
  // lies inside but is no power of two.
  const Case cases[] = {
      {"64", true},  {"256", true}, {"8192", true},  {"32", false},   {"16384", false},
      {"96", false}, {"0", false},  {"-256", false}, {"256x", false}, {"", false},
  };
  for (const Case& c : cases) {
    std::string error;
    auto options = parseOptions({"--audio-buffer", c.value}, error);
    EXPECT_EQ(options.has_value(), c.accepted) << c.value;
    if (options) {
      // std::stoi throws on an empty string, so only accepted values may reach it.
      EXPECT_EQ(options->audioBufferFrames, std::stoi(c.value));
    } else {
      EXPECT_NE(error.find("--audio-buffer needs a power of two"), std::string::npos) << error;
    }
  }
}

TEST(CommandLine, AudioBufferDefaultsTo256AndNeedsAValue) {
  std::string error;
  EXPECT_EQ(parseOptions({}, error)->audioBufferFrames, 256);
  // A flag at the end of the list has nothing after it, which gets a different message from an
  // empty value.
  EXPECT_FALSE(parseOptions({"--audio-buffer"}, error));
  EXPECT_EQ(error, "--audio-buffer needs a value");
}

}  // namespace
}  // namespace velmo::launch

namespace velmo::launch {
namespace {

// An empty name would quietly mean the default (the user's own data directory, the first screen), and
// a log over the script would grow from its own lines for ever: each is refused.
TEST(CommandLine, EmptyNamesAndALogOverTheScriptAreRefused) {
  const std::string script =
      (std::filesystem::temp_directory_path() / "velmo-command-line-script.txt").string();
  std::ofstream(script) << "frames 1\n";
  // The same file spelled differently, as in /tmp/./name for /tmp/name, so comparing the two
  // strings would not catch it.
  const std::string sameFile = std::filesystem::path(script).parent_path().string() + "/./" +
                               std::filesystem::path(script).filename().string();
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--data-dir", ""}, "--data-dir needs a value, not an empty one"},
      {{"--screen", ""}, "--screen needs a value, not an empty one"},
      {{"--headless", "--script", script, "--log", ""}, "--log needs a value, not an empty one"},
      {{"--headless", "--script", ""}, "--script needs a value, not an empty one"},
      {{"--headless", "--script", script, "--log", script}, "--log names the script file"},
      {{"--headless", "--script", script, "--log", sameFile}, "--log names the script file"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parseOptions(c.args, error)) << c.error;
    // rfind from position 0 matches only at the start, so the message may go on after the expected
    // text.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
  std::string error;
  EXPECT_TRUE(parseOptions({"--headless", "--script", script, "--log", script + ".log"}, error)) << error;
  std::filesystem::remove(script);
}

}  // namespace
}  // namespace velmo::launch
