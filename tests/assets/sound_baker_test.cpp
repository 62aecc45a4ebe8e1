// The baker as the build runs it: its options, its reruns and its errors.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "baker_run.hpp"
#include "support/wav_file.hpp"

namespace velmo::bake {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A copy of the fixture catalogue and patterns that a test may edit.
std::string copyFixtures() {
  std::string directory = makeTemporaryDirectory("fixture_copy");
  fs::copy(fixtureDirectory(), directory, fs::copy_options::recursive);
  return directory;
}

BakerRun bake(const std::string& assets, const std::string& out, const std::string& extra = "") {
  return runBaker("--catalogues " + shellQuoted(assets + "/sounds") + " --out " + shellQuoted(out) + " " +
                  extra);
}

// "N samples, M new" from the progress line.
std::pair<int, int> counts(const BakerRun& run) {
  std::smatch match;
  if (!std::regex_search(run.output, match, std::regex("bake sounds: (\\d+) samples, (\\d+) new, [0-9.]+ s")))
    return {-1, -1};
  return {std::stoi(match[1]), std::stoi(match[2])};
}

void replaceInFile(const std::string& path, const std::string& from, const std::string& to) {
  std::string text = readBytes(path);
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  std::ofstream(path, std::ios::binary) << text;
}

TEST(SoundBakerTest, TheSameCatalogueGivesTheSameBytesWhateverTheWorkers) {
  std::string one = makeTemporaryDirectory("bake_one"), many = makeTemporaryDirectory("bake_many");
  ASSERT_EQ(bake(fixtureDirectory(), one, "--jobs 1").exitCode, 0);
  ASSERT_EQ(bake(fixtureDirectory(), many, "--jobs 4").exitCode, 0);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(one) / "sounds")) {
    if (entry.path().extension() != ".wav") continue;
    ++files;
    EXPECT_TRUE(readBytes(entry.path()) == readBytes(fs::path(many) / "sounds" / entry.path().filename()))
        << entry.path().filename();
  }
  EXPECT_EQ(files, 7);
}

TEST(SoundBakerTest, RebakesOnlyTheRowsThatChangedAndRemovesTheDropped) {
  std::string assets = copyFixtures(), out = makeTemporaryDirectory("bake_incremental");
  fs::path sounds = fs::path(out) / "sounds";
  EXPECT_EQ(counts(bake(assets, out)), std::make_pair(7, 7));
  std::string piano = readBytes(sounds / "fx_piano_la.wav"), dum = readBytes(sounds / "fx_dum.wav");
  EXPECT_EQ(counts(bake(assets, out)), std::make_pair(7, 0));

  replaceInFile(assets + "/sounds/fixture.tsv", "A4+15\t0\t2.5\t100\t0", "A4+15\t0\t2.5\t100\t-2");
  EXPECT_EQ(counts(bake(assets, out)), std::make_pair(7, 1));
  EXPECT_TRUE(readBytes(sounds / "fx_piano_la.wav") != piano);
  EXPECT_TRUE(readBytes(sounds / "fx_dum.wav") == dum);

  // A loop depends on its pattern file too.
  replaceInFile(assets + "/rhythms/fixture_aksak.rhythm", "tempo  320", "tempo  300");
  EXPECT_EQ(counts(bake(assets, out)), std::make_pair(7, 1));

  fs::remove(sounds / "fx_dum.wav");
  EXPECT_EQ(counts(bake(assets, out)), std::make_pair(7, 1));
  EXPECT_EQ(counts(bake(assets, out, "--force")), std::make_pair(7, 7));

  replaceInFile(assets + "/sounds/fixture.tsv", "fx_dum\t", "# fx_dum\t");
  EXPECT_EQ(counts(bake(assets, out)), std::make_pair(6, 0));
  EXPECT_FALSE(fs::exists(sounds / "fx_dum.wav"));
}

TEST(SoundBakerTest, ABadRowFailsTheBakeNamingItsLine) {
  struct Case {
    const char* source;
    const char* kind;
    const char* why;
    const char* pitch = "C4";
  } cases[] = {
      {"gm:0/128", "note", "bad melodic layer"},
      {"gm:0/1+drum:35", "note", "do not mix"},
      {"drum:7/35", "hit", "no drum kit 7"},
      {"avl:2/38", "hit", "bad AVL drum layer"},
      {"gm:0/1|bp=300", "note", "bad filter"},
      {"gm:0/1@loud", "note", "bad layer level"},
      {"gm:0/1|pick=-10", "note", "bad pick"},
      {"gm:0/1|pick=-10/20000", "note", "bad pick"},
      {"gm:0/1|course=0", "note", "bad course"},
      {"gm:0/1|course=3@6", "note", "bad course"},
      {"tm:0/128", "note", "bad melodic layer"},
      {"phrase:gm:0/11 C5@0", "oneshot", "SOURCE > EVENTS"},
      {"phrase:gm:0/11 > C5@0~0", "oneshot", "bad phrase event"},
      {"phrase:drum:35 > C5@0", "oneshot", "bad phrase event"},
      {"loop:../secret", "loop", "bad pattern name"},
      {"loop:no_such_pattern", "loop", "no_such_pattern.rhythm: cannot open"},
      {"gm:0/1", "loop", "a loop row takes a loop: source"},
      {"gm:0/1", "note", "a melodic source needs a pitch", "-"},
      {"gm:8/3", "note", "the soundfont has no program 3 in bank 8"},
  };
  for (const auto& c : cases) {
    std::string assets = makeTemporaryDirectory("bad_row");
    fs::create_directories(assets + "/sounds");
    std::ofstream(assets + "/sounds/bad.tsv")
        << "# one bad row\n"
        << "x\t" << c.kind << "\tnotes\t" << c.source << "\t" << c.pitch << "\t1\t1\t100\t0\n";
    BakerRun run = bake(assets, makeTemporaryDirectory("bad_out"));
    EXPECT_EQ(run.exitCode, 1) << c.source;
    EXPECT_NE(run.output.find("bad.tsv:2: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.why), std::string::npos) << run.output;
  }
}

TEST(SoundBakerTest, SaysWhatIsMissing) {
  std::string out = makeTemporaryDirectory("missing");
  BakerRun noFont = bake(fixtureDirectory(), out, "--soundfont " + shellQuoted(out + "/none.sf2"));
  EXPECT_EQ(noFont.exitCode, 1);
  EXPECT_NE(noFont.output.find("install the fluid-soundfont-gm package"), std::string::npos) << noFont.output;

  BakerRun noCatalogues = bake(out + "/nowhere", out);
  EXPECT_EQ(noCatalogues.exitCode, 1);
  EXPECT_NE(noCatalogues.output.find("cannot read the sound catalogues"), std::string::npos)
      << noCatalogues.output;

  BakerRun noOut = runBaker("--catalogues " + shellQuoted(fixtureDirectory() + "/sounds"));
  EXPECT_EQ(noOut.exitCode, 2);
  EXPECT_NE(noOut.output.find("usage:"), std::string::npos);
}

TEST(SoundBakerTest, ALoopOpensWithTheTailOfItsLastHit) {
  // The fixture pattern's first cell is silent on every track, and its last strikes a long crash.
  AudioBuffer loop;
  int rate = 0;
  std::string error;
  ASSERT_TRUE(readWav(bakedFixtureDirectory() + "/sounds/fx_aksak.wav", loop, &rate, &error)) << error;
  AudioBuffer opening;
  opening.channels = loop.channels;
  opening.samples.assign(loop.samples.begin(), loop.samples.begin() + kSampleRate / 100 * loop.channels);
  EXPECT_GT(peakDb(opening), -40.0);
}

}  // namespace
}  // namespace velmo::bake
