#include "support/rhythm_pattern.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "baker_run.hpp"

namespace velmo::bake {
namespace {

std::string writePattern(const std::string& text) {
  std::string path = makeTemporaryDirectory("pattern") + "/p.rhythm";
  std::ofstream(path) << text;
  return path;
}

TEST(RhythmPatternTest, ReadsMeterTempoAndHitsWithTheirHolds) {
  RhythmPattern pattern;
  std::string error;
  ASSERT_TRUE(readRhythmPattern(fixtureDirectory() + "/rhythms/fixture_aksak.rhythm", pattern, &error))
      << error;
  EXPECT_EQ(pattern.beatsPerBar, 9);
  EXPECT_EQ(pattern.beatUnit, 8);
  EXPECT_EQ(pattern.beatFrames(), 9000u);  // 320 eighths a minute
  EXPECT_EQ(pattern.loopFrames(), 2u * 9u * 9000u);
  ASSERT_EQ(pattern.tracks.size(), 5u);
  const RhythmTrack& bass = pattern.tracks[3];
  EXPECT_EQ(bass.name, "bass");
  ASSERT_EQ(bass.notes.size(), 1u);
  EXPECT_EQ(bass.notes[0].key, 38);
  ASSERT_FALSE(bass.hits.empty());
  // "8- --": a hit on the fifth cell held for four cells, at velocity 8/9 of full.
  EXPECT_EQ(bass.hits[0].cell, 4u);
  EXPECT_EQ(bass.hits[0].length, 4u);
  EXPECT_EQ(bass.hits[0].velocity, 113);
  EXPECT_EQ(pattern.tracks[4].notes.size(), 3u);  // the chord
}

TEST(RhythmPatternTest, RejectsWhatWouldNotLoopSampleExact) {
  const std::string head = "meter 2/4\ntempo 120\nsteps 4\nbars 1\ntrack dum drum:35\n";
  struct Case {
    const char* text;
    const char* why;
  } cases[] = {
      {"meter 2/4\ntempo 7\nsteps 1\nbars 1\ntrack dum drum:35\ncells dum 9.\n", "whole number of samples"},
      {"meter 2/4\ntempo 125\nsteps 7\nbars 1\ntrack dum drum:35\ncells dum 9.............\n",
       "do not divide"},
      {"cells dum 9...|....\ncells tek 9...|....\n", "unknown track"},
      {"cells dum 9...|...\n", "has 7 cells, the loop 8"},
      {"cells dum 9...|..x.\n", "unknown cell"},
      {"cells dum -...|....\n", "holds nothing"},
      {"track bass gm:0/33\ncells dum 9...|....\ncells bass 9...|....\n", "notes go with gm sources only"},
      {"track tek drum:38 C4\n", "notes go with gm sources only"},
      {"meter 2/3\n", "bad meter"},
      {"swing 60\n", "unknown line"},
  };
  for (const auto& c : cases) {
    std::string text = std::string(c.text).rfind("meter", 0) == 0 ? c.text : head + c.text;
    RhythmPattern pattern;
    std::string error;
    EXPECT_FALSE(readRhythmPattern(writePattern(text), pattern, &error)) << c.text;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_NE(error.find("p.rhythm:"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace velmo::bake
