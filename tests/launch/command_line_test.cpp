#include "launch/command_line.hpp"

#include <gtest/gtest.h>

namespace velmo::launch {
namespace {

TEST(CommandLine, AudioBufferIsAPowerOfTwoWithinTheDevicesRange) {
  struct Case {
    const char* value;
    bool accepted;
  };
  const Case cases[] = {
      {"64", true},  {"256", true}, {"8192", true},  {"32", false},   {"16384", false},
      {"96", false}, {"0", false},  {"-256", false}, {"256x", false}, {"", false},
  };
  for (const Case& c : cases) {
    std::string error;
    auto options = parseOptions({"--audio-buffer", c.value}, error);
    EXPECT_EQ(options.has_value(), c.accepted) << c.value;
    if (options) {
      EXPECT_EQ(options->audioBufferFrames, std::stoi(c.value));
    } else {
      EXPECT_NE(error.find("--audio-buffer needs a power of two"), std::string::npos) << error;
    }
  }
}

TEST(CommandLine, AudioBufferDefaultsTo256AndNeedsAValue) {
  std::string error;
  EXPECT_EQ(parseOptions({}, error)->audioBufferFrames, 256);
  EXPECT_FALSE(parseOptions({"--audio-buffer"}, error));
  EXPECT_EQ(error, "--audio-buffer needs a value");
}

}  // namespace
}  // namespace velmo::launch
