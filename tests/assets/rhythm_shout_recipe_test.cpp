// The speak: recipe: what a shout's row may ask of espeak-ng and sox. The row's text becomes the programs'
// arguments, so anything that could pass for an option, a path or a file-writing effect is refused.

#include <gtest/gtest.h>

#include "support/speech_recipe.hpp"

namespace velmo::bake {
namespace {

TEST(ShoutRecipeTest, ReadsLayersWithTheirVoicesTimesAndEffects) {
  std::string error;
  auto speech = parseSpeech(
      "v=tr+m3 p=38 s=120 fx=highpass,120 fx=reverb,25 > Allaah!; v=tr+f2 at=0.05 db=-4.5 > hey, hey",
      &error);
  ASSERT_TRUE(speech) << error;
  ASSERT_EQ(speech->layers.size(), 2u);
  const SpeechLayer& first = speech->layers[0];
  EXPECT_EQ(first.voice, "tr+m3");
  EXPECT_EQ(first.pitch, 38);
  EXPECT_EQ(first.speed, 120);
  EXPECT_EQ(first.words, "Allaah!");
  ASSERT_EQ(first.effects.size(), 2u);
  EXPECT_EQ(first.effects[1], (std::vector<std::string>{"reverb", "25"}));
  const SpeechLayer& second = speech->layers[1];
  EXPECT_DOUBLE_EQ(second.start, 0.05);
  EXPECT_DOUBLE_EQ(second.levelDb, -4.5);
  EXPECT_EQ(second.pitch, 50) << "defaults for what a layer leaves out";
  EXPECT_TRUE(second.effects.empty());
}

TEST(ShoutRecipeTest, RefusesWhatCouldSteerTheProgramsOrIsOutOfRange) {
  const char* bad[] = {
      "v=tr > -w /tmp/out.wav",  // words that espeak-ng would take for an option
      "v=tr > hey $(touch x)",   // shell marks are not words
      "v=tr > hey `id`",
      "v=../../x > hey",                  // a voice is a name, not a path
      "fx=noiseprof,/tmp/profile > hey",  // an effect that writes a file
      "fx=gain,/etc/passwd > hey",        // an argument that is a path
      "fx=reverb,25 hey",                 // no words
      "p=100 > hey",                      // out of range
      "s=60 > hey",
      "at=-1 > hey",
      "volume=3 > hey",  // unknown option
      "v=tr > hey; > ",  // an empty layer
  };
  for (const char* recipe : bad) {
    std::string error;
    EXPECT_FALSE(parseSpeech(recipe, &error)) << recipe;
    EXPECT_FALSE(error.empty()) << recipe;
  }
}

}  // namespace
}  // namespace velmo::bake
