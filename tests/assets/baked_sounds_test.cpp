// The baked sounds themselves: the project's catalogues as the build baked them, and the baker's test
// catalogue (which holds a loop, as the project's catalogues do not yet).

#include <gtest/gtest.h>

#include <functional>

#include "app/asset_paths.hpp"
#include "baked_sound_checks.hpp"
#include "baker_run.hpp"

namespace velmo::bake {
namespace {

// Two loops whose onsets correlate this well are one groove to the ear.
constexpr double kSameGroove = 0.95;

// The paths come from a function, not a stored value, so that nothing is baked while the tests are
// being registered; for the fixture case, calling it may run the baker.
struct SetCase {
  const char* label;
  std::function<CatalogueSet()> make;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const SetCase& set, std::ostream* out) {
  *out << set.label;
}

class BakedSoundsTest : public testing::TestWithParam<SetCase> {
 protected:
  void SetUp() override {
    // GoogleTest builds a new fixture object for each test, so the catalogues and sounds are
    // loaded again every time, while the fixture bake itself is reused within the process.
    set_ = GetParam().make();
    std::vector<std::string> problems;
    sounds_ = loadBakedSounds(set_, problems);
    // A fatal failure here keeps the test body from running, so no check passes on a partly loaded
    // set.
    ASSERT_TRUE(problems.empty()) << testing::PrintToString(problems);
    // With no sounds the loops over them would find no problems and the tests would pass having
    // checked nothing.
    ASSERT_FALSE(sounds_.empty());
  }

  // Gathers the problems of the whole set before the single expectation, so one run reports every
  // failing sound rather than the first. Checks that compare sounds with each other take `sounds_`
  // directly instead.
  void expectNone(const std::function<std::vector<std::string>(const BakedSound&)>& check) {
    std::vector<std::string> problems;
    for (const auto& sound : sounds_)
      for (auto& problem : check(sound)) problems.push_back(std::move(problem));
    EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
  }

  CatalogueSet set_;
  std::vector<BakedSound> sounds_;
};

TEST_P(BakedSoundsTest, EveryRowIsBakedIn48kHzWithItsChannels) {
  expectNone(checkFormat);
}

TEST_P(BakedSoundsTest, NoClippingAndNoDcOffset) {
  expectNone(checkLevels);
}

TEST_P(BakedSoundsTest, EveryEndFadesWithoutAClick) {
  expectNone(checkEnds);
}

TEST_P(BakedSoundsTest, NotesAreWithinThreeCentsOfEqualTemperament) {
  expectNone(checkPitch);
}

TEST_P(BakedSoundsTest, LoopsLastTheirBarsAndRepeatWithoutASeam) {
  // The lambda supplies the rhythms directory, which checkLoop needs besides the sound.
  expectNone([&](const BakedSound& sound) { return checkLoop(sound, set_.rhythms); });
}

TEST_P(BakedSoundsTest, RingsEndInAFadeAndHeldNotesHoldAndRelease) {
  expectNone(checkRing);
  expectNone(checkHeld);
}

TEST_P(BakedSoundsTest, EverySoundEndsInAFadeAndHeldNotesSpeakAtOnce) {
  expectNone(checkFadeOut);
  expectNone(checkHeldSpeaksAndHolds);
}

// A plain test, not run per catalogue set: it loads the project's own sounds without the fixture
// class.
TEST(BakedVoicesTest, KemaneAndViolinAreRecordingsOfTheirOwn) {
  std::string assets = app::assetDirectory();
  std::vector<std::string> problems;
  auto sounds = loadBakedSounds({assets + "/sounds", assets + "/rhythms", app::bakedDirectory()}, problems);
  // Past this point the list is known to be empty, so it can be reused for the results of the
  // comparisons.
  ASSERT_TRUE(problems.empty()) << testing::PrintToString(problems);
  // The two fiddles, low and upper octaves.
  for (auto [kemane, violin] : {std::pair{"cc_", "ko_"}, std::pair{"cc_i_", "koi_"}})
    for (auto& problem : checkDistinctRecordings(sounds, kemane, violin)) problems.push_back(problem);
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

TEST_P(BakedSoundsTest, StruckStringsHaveTheirLowPartialsInTune) {
  expectNone(checkLowPartials);
}

TEST_P(BakedSoundsTest, TruePeaksStayUnderMinusOneDbtp) {
  expectNone(checkTruePeak);
}

TEST_P(BakedSoundsTest, LoopsMatchInLoudnessAndNoTwoShareAGroove) {
  auto problems = checkLoudnessAcrossLoops(sounds_);
  // Appended to the loudness problems so that both kinds are reported together; two loops
  // correlating at 0.96 would be listed, at 0.90 they would not.
  for (auto& problem : checkDistinctGrooves(sounds_, set_.rhythms, kSameGroove)) problems.push_back(problem);
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

TEST_P(BakedSoundsTest, NotesMatchInLoudness) {
  auto problems = checkLoudnessAcrossNotes(sounds_);
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

// The last argument turns each label into the test name's suffix, as in .../Project, so labels
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, BakedSoundsTest,
    testing::Values(
        SetCase{"Project",
                [] {
                  std::string assets = app::assetDirectory();
                  return CatalogueSet{assets + "/sounds", assets + "/rhythms", app::bakedDirectory()};
                }},
        SetCase{"BakerFixture",
                [] {
                  std::string fixtures = fixtureDirectory();
                  return CatalogueSet{fixtures + "/sounds", fixtures + "/rhythms", bakedFixtureDirectory()};
                }}),
    [](const testing::TestParamInfo<SetCase>& param) { return std::string(param.param.label); });

}  // namespace
}  // namespace velmo::bake
