/*
 * Plays known sounds through the mixer on one thread and measures the PCM that comes out. A test
 * installs sounds in a SampleBank, builds a Mixer on that bank, issues commands such as play,
 * setRate or stop, and calls render, which hands the waiting commands over and returns interleaved
 * stereo; left picks one channel. Constants show gain, ramps show rate and position, and sines
 * show seams and distortion. The bank has to exist before the mixer that reads it. Separate tests
 * check the bank's declaring, installing and conversion to 16 bits.
 */
#include "platform/audio/mixer.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "mixer_fixture.hpp"

namespace velmo::audio {
namespace {

using namespace velmo::audio::testing;

constexpr std::size_t kFade = 144;  // 3 ms at 48 kHz

// ---- rates ----

struct RateStep {
  // Rate and StopLast act on the newest handle and RateFirst on the oldest, so a case needs a Play
  // before any of them. SampleRate, Rate and RateFirst read value; the others ignore it.
  enum Op { Play, Frame, SampleRate, Rate, RateFirst, StopLast } op;
  double value = 0;
};

struct RateCase {
  const char* name;
  std::vector<RateStep> steps;
  double expected;  // the last play's rate, read back from the output
};

// gtest finds this through the namespace of RateCase, so it has to stay there. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const RateCase& c, std::ostream* os) {
  *os << c.name;
}

class MixerRates : public ::testing::TestWithParam<RateCase> {};

TEST_P(MixerRates, LastWriteWins) {
  // The output climbs by kSlope a frame at rate 1. No case runs off the 4800 frames, which would
  // spoil the slope: AcrossFramesNeverMultiply reads 256 * 1.25 + 256 * 1.5 + 400 * 0.8 = 1024 of
  // them.
  constexpr double kSlope = 1e-4;
  SampleBank bank;
  add(bank, "ramp", ramp(kSlope, 4800));
  Mixer mixer(bank);
  std::vector<SoundHandle> handles;
  for (const RateStep& s : GetParam().steps) {
    switch (s.op) {
      case RateStep::Play:
        handles.push_back(mixer.play("ramp", 1, false));
        break;
      case RateStep::Frame:
        render(mixer, 256);
        break;
      case RateStep::SampleRate:
        mixer.setSampleRate("ramp", s.value);
        break;
      case RateStep::Rate:
        mixer.setRate(handles.back(), s.value);
        break;
      case RateStep::RateFirst:
        mixer.setRate(handles.front(), s.value);
        break;
      case RateStep::StopLast:
        mixer.stop(handles.back());
        break;
    }
  }
  ASSERT_TRUE(mixer.isPlaying(handles.back()));
  std::vector<float> out = left(render(mixer, 400));
  // A stopped predecessor is still fading during the first frames; read the slope after it.
  double rate = (out[399] - out[200]) / (199 * kSlope);
  // At rate 1.5 the 199 frames climb 199 * 1.5e-4 = 0.02985, and dividing by 199 * 1e-4 gives 1.5.
  // Frame 200 lies past the 144 frames of a fade, so a stopped ramp adds nothing to it.
  EXPECT_NEAR(rate, GetParam().expected, 1e-3);
}

using S = RateStep;
// Multiplied rates would miss the expected numbers: SampleThenHandle would give 1.5 * 1.25 =
// 1.875, and AcrossFramesNeverMultiply 1.25 * 1.5 * 0.8 = 1.5. In EndedHandleDoesNothing the old
// handle gets rate 2.0 after a second sound has started; that sound must stay at 1, so a handle
// may not reach its successor.
INSTANTIATE_TEST_SUITE_P(
    Cases, MixerRates,
    ::testing::Values(
        RateCase{"Default", {{S::Play}}, 1.0},
        RateCase{"SampleThenHandle", {{S::Play}, {S::Frame}, {S::SampleRate, 1.5}, {S::Rate, 1.25}}, 1.25},
        RateCase{"HandleThenSample", {{S::Play}, {S::Frame}, {S::Rate, 1.25}, {S::SampleRate, 1.5}}, 1.5},
        RateCase{"AcrossFramesNeverMultiply",
                 {{S::Play}, {S::Rate, 1.25}, {S::Frame}, {S::SampleRate, 1.5}, {S::Frame}, {S::Rate, 0.8}},
                 0.8},
        RateCase{"SampleRateReachesLaterPlays", {{S::SampleRate, 1.5}, {S::Frame}, {S::Play}}, 1.5},
        RateCase{"HandleRateStaysWithItsInstance",
                 {{S::SampleRate, 0.5}, {S::Play}, {S::Rate, 2.0}, {S::Frame}, {S::StopLast}, {S::Play}},
                 0.5},
        RateCase{"EndedHandleDoesNothing",
                 {{S::Play}, {S::Frame}, {S::StopLast}, {S::Play}, {S::RateFirst, 2.0}},
                 1.0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MixerRates, SampleAndOutputRatesScaleTheStep) {
  constexpr double kSlope = 1e-4;
  // The step through a sample is its own rate over the output rate, times the playback rate. 24000
  // into 48000 moves half a source frame per output frame, 48000 into 44100 about 1.088.
  // setSampleRate takes a factor, not a frequency, so 1.0 leaves that ratio alone.
  for (auto [sampleHz, outputHz, expected] :
       {std::tuple{24000.0, 48000.0, 0.5}, {96000.0, 48000.0, 2.0}, {48000.0, 44100.0, 48000.0 / 44100}}) {
    SampleBank bank;
    add(bank, "ramp", ramp(kSlope, 4800), GainGroup::Notes, sampleHz);
    Mixer mixer(bank, {.outputRate = outputHz});
    mixer.play("ramp", 1, false);
    mixer.setSampleRate("ramp", 1.0);
    std::vector<float> out = left(render(mixer, 400));
    EXPECT_NEAR((out[399] - out[200]) / (199 * kSlope), expected, 1e-3) << sampleHz << " -> " << outputHz;
  }
}

// ---- voice lifetime and stealing ----

struct StealCase {
  const char* name;
  std::vector<int> playing;  // priorities, oldest first, filling a pool of that size
  int newcomer;
  int stolen;  // index into `playing`, or -1 when the newcomer cannot sound
};

void PrintTo(const StealCase& c, std::ostream* os) {
  *os << c.name;
}

class MixerStealing : public ::testing::TestWithParam<StealCase> {};

TEST_P(MixerStealing, LowestPriorityOldestFirstNeverHigher) {
  const StealCase& c = GetParam();
  SampleBank bank;
  add(bank, "hum", constant(0.01f, 48000));
  Mixer mixer(bank, {.voices = c.playing.size()});
  std::vector<SoundHandle> old;
  for (int priority : c.playing) {
    old.push_back(mixer.play("hum", priority, true));
    render(mixer, 64);  // each in its own frame, so ages differ
  }
  SoundHandle newcomer = mixer.play("hum", c.newcomer, true);
  // A play that finds no voice still returns a real handle. The caller learns of the failure from
  // isPlaying, not from kNoSound.
  EXPECT_NE(newcomer, kNoSound);
  render(mixer, 256);
  EXPECT_EQ(mixer.isPlaying(newcomer), c.stolen >= 0);
  for (std::size_t i = 0; i < old.size(); ++i)
    EXPECT_EQ(mixer.isPlaying(old[i]), static_cast<int>(i) != c.stolen) << "voice " << i;
}

// Priority decides first and age breaks ties: in {2, 1, 1} voices 1 and 2 are both lowest, and 1
// is older. A newcomer may take a voice of its own priority (1 against 1) but not of a higher one
// (2 against 3).
INSTANTIATE_TEST_SUITE_P(Cases, MixerStealing,
                         ::testing::Values(StealCase{"EqualPrioritiesOldestGoes", {1, 1, 1}, 1, 0},
                                           StealCase{"LowestGoesFirst", {2, 1, 1}, 2, 1},
                                           StealCase{"LowestEvenIfNotOldest", {3, 3, 0}, 3, 2},
                                           StealCase{"HigherPriorityNewcomerTakesLowest", {1, 2, 1}, 5, 0},
                                           StealCase{"NeverStealsHigher", {3, 3, 3}, 2, -1}),
                         [](const auto& p) { return std::string(p.param.name); });

// The blip lasts 1000 frames, so it still sounds after 512 and has ended after 1024. The pool has
// one voice and hum's priority 0 could not steal from priority 9, so hum playing shows that the
// voice was given back.
TEST(MixerLifetime, OneShotPlaysOutAndFreesItsVoice) {
  SampleBank bank;
  add(bank, "blip", constant(0.1f, 1000));
  add(bank, "hum", constant(0.01f, 48000));
  Mixer mixer(bank, {.voices = 1});
  SoundHandle blip = mixer.play("blip", 9, false);
  render(mixer, 512);
  EXPECT_TRUE(mixer.isPlaying(blip));
  render(mixer, 512);
  EXPECT_FALSE(mixer.isPlaying(blip));
  // Its voice is free again: a low-priority newcomer plays without stealing anything.
  SoundHandle hum = mixer.play("hum", 0, false);
  render(mixer, 256);
  EXPECT_TRUE(mixer.isPlaying(hum));
}

TEST(MixerLifetime, StopByNameCutsAnInstanceStartedInTheSameFrame) {
  SampleBank bank;
  add(bank, "a", constant(0.3f, 48000));
  add(bank, "b", constant(0.1f, 48000));
  Mixer mixer(bank);
  SoundHandle earlier = mixer.play("a", 1, true);
  render(mixer, 256);
  SoundHandle same = mixer.play("a", 1, true);
  SoundHandle other = mixer.play("b", 1, true);
  mixer.stop("a");
  EXPECT_FALSE(mixer.isPlaying(earlier));
  EXPECT_FALSE(mixer.isPlaying(same));
  EXPECT_TRUE(mixer.isPlaying(other));
  // If the play made in the same frame as the stop had sounded, frame 0 would read 0.3 + 0.3 + 0.1
  // = 0.7 instead of 0.4.
  std::vector<float> out = left(render(mixer, 1024));
  // Only the earlier one was ever heard, so only it fades; the same-frame one never sounds.
  EXPECT_NEAR(out[0], 0.4f, 1e-4);
  EXPECT_NEAR(out.back(), 0.1f, kPcmStep);
}

TEST(MixerLifetime, CommandsReachTheAudioThreadAtEndFrame) {
  SampleBank bank;
  add(bank, "a", constant(0.3f, 48000));
  Mixer mixer(bank);
  // 512 values are 256 stereo frames, the unit mix counts in. render would end the frame as well
  // and hide the difference tested here.
  std::vector<float> out(512);
  mixer.play("a", 1, true);
  mixer.mix(out.data(), 256);
  EXPECT_EQ(peak(out), 0.0f);
  mixer.endFrame();
  mixer.mix(out.data(), 256);
  EXPECT_NEAR(out[0], 0.3f, kPcmStep);
}

TEST(MixerLifetime, MissingSamplesPlayNothingAndAreReportedOncePerName) {
  SampleBank bank;
  add(bank, "here", constant(0.1f, 4800));
  SampleId later = *bank.declare("later", GainGroup::Rhythm);
  Mixer mixer(bank);
  std::vector<std::pair<std::string, SampleProblem>> reports;
  mixer.setReporter([&](std::string_view name, SampleProblem p) { reports.emplace_back(name, p); });

  std::vector<SoundHandle> handles;
  // Each name is asked for three times, yet two reports are expected in all. The passes render 192
  // frames, far fewer than the 4800 of "here", so even its first play is still sounding when the
  // handles are checked.
  for (int i = 0; i < 3; ++i) {
    for (const char* name : {"nowhere", "later", "here"}) handles.push_back(mixer.play(name, 1, false));
    render(mixer, 64);
  }
  EXPECT_EQ(reports, (std::vector<std::pair<std::string, SampleProblem>>{
                         {"nowhere", SampleProblem::Unknown}, {"later", SampleProblem::NotLoaded}}));
  // Every handle is fresh and non-zero; only the loaded sample's plays sound.
  for (std::size_t i = 0; i < handles.size(); ++i) {
    EXPECT_NE(handles[i], kNoSound);
    if (i > 0) {
      EXPECT_GT(handles[i], handles[i - 1]);
    }
    EXPECT_EQ(mixer.isPlaying(handles[i]), i % 3 == 2) << i;
  }
  // Once loaded it plays.
  std::vector<float> pcm = constant(0.1f, 4800);
  ASSERT_TRUE(bank.install(later, pcm, 1, 48000));
  SoundHandle h = mixer.play("later", 1, false);
  render(mixer, 64);
  EXPECT_TRUE(mixer.isPlaying(h));
  EXPECT_EQ(reports.size(), 2u);
}

TEST(MixerLifetime, OnsetObserverSeesEachVoiceOnceAtItsFirstFrame) {
  SampleBank bank;
  add(bank, "a", constant(0.1f, 4800));
  Mixer mixer(bank);
  std::vector<std::pair<SoundHandle, std::size_t>> seen;
  // The observer is noexcept and called while mixing. Room for 8 entries means that the two onsets
  // need no allocation there, and so cannot throw.
  seen.reserve(8);
  mixer.setOnsetObserver(
      [](void* context, SoundHandle h, std::size_t frame) noexcept {
        static_cast<std::vector<std::pair<SoundHandle, std::size_t>>*>(context)->emplace_back(h, frame);
      },
      &seen);
  SoundHandle a = mixer.play("a", 1, false);
  render(mixer, 512, 512);
  SoundHandle b = mixer.play("a", 1, false);
  render(mixer, 512, 512);
  // b starts 512 frames into the run and still reports 0, so the frame counts from the start of
  // the mixed block. a goes on sounding through the second render but is not reported again.
  EXPECT_EQ(seen, (std::vector<std::pair<SoundHandle, std::size_t>>{{a, 0}, {b, 0}}));
}

// ---- fades, pause, gain ----

enum class Cut { Handle, Name, All, Steal };

class MixerCuts : public ::testing::TestWithParam<Cut> {};

TEST_P(MixerCuts, FadeOverAFewMillisecondsWithoutAStep) {
  SampleBank bank;
  add(bank, "loud", constant(0.8f, 48000));
  // This sound is all zeros, so after a steal anything still heard is the fading "loud". With one
  // voice in the pool, that fade has to run beside the newcomer.
  add(bank, "quiet", constant(0.0f, 48000));
  Mixer mixer(bank, {.voices = 1});
  SoundHandle h = mixer.play("loud", 1, true);
  std::vector<float> before = left(render(mixer, 512));
  EXPECT_NEAR(before.back(), 0.8f, kPcmStep);
  switch (GetParam()) {
    case Cut::Handle:
      mixer.stop(h);
      break;
    case Cut::Name:
      mixer.stop("loud");
      break;
    case Cut::All:
      mixer.stopAll();
      break;
    case Cut::Steal:
      mixer.play("quiet", 1, true);
      break;
  }
  // Every kind of cut, the steal included, shows in isPlaying at once, before another frame is
  // rendered.
  EXPECT_FALSE(mixer.isPlaying(h));
  std::vector<float> after = left(render(mixer, 1024));
  before.insert(before.end(), after.begin(), after.end());
  // A straight fade of 0.8 over 144 frames steps about 0.0056 a frame, and the limit is 1.5 times
  // that. A hard cut would step 0.8 where the two renders are joined.
  EXPECT_LT(maxStep(before), 0.8f / kFade * 1.5f);
  EXPECT_GT(after[kFade / 2], 0.2f);  // a fade, not a cut
  for (std::size_t i = kFade + 8; i < after.size(); ++i) ASSERT_EQ(after[i], 0.0f) << i;
}

std::string cutName(const ::testing::TestParamInfo<Cut>& info) {
  constexpr const char* kNames[] = {"StopHandle", "StopName", "StopAll", "Steal"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerCuts, ::testing::Values(Cut::Handle, Cut::Name, Cut::All, Cut::Steal),
                         cutName);

TEST(MixerPause, FadesOutHoldsPlaceAndFadesBackIn) {
  constexpr double kSlope = 1e-4;
  SampleBank bank;
  add(bank, "ramp", ramp(kSlope, 4800));
  Mixer mixer(bank);
  SoundHandle h = mixer.play("ramp", 1, false);
  std::vector<float> out = left(render(mixer, 1000));
  mixer.pauseAll();
  // 1000 + 4000 frames are more than the ramp's 4800, so a sound that ran on silently would have
  // ended by now. Still playing means that its position stood still.
  std::vector<float> paused = left(render(mixer, 4000));
  EXPECT_TRUE(mixer.isPlaying(h));
  mixer.resumeAll();
  std::vector<float> resumed = left(render(mixer, 1000));

  for (std::size_t i = 300; i < paused.size(); ++i) ASSERT_EQ(paused[i], 0.0f) << i;
  // It picks up where the pause's fade left it, not where it would be had it kept playing.
  const double pausedAt = (1000 + 240) * kSlope;
  // The fade-out uses up 240 frames, 5 ms, of the ramp, so the pause holds at 0.124 and 1000 more
  // frames end near 0.224. The tolerance is 30 frames of slope, 0.003.
  EXPECT_NEAR(resumed.back(), pausedAt + 1000 * kSlope, 30 * kSlope);
  out.insert(out.end(), paused.begin(), paused.end());
  out.insert(out.end(), resumed.begin(), resumed.end());
  EXPECT_LT(maxStep(out), 0.15f / 240 * 1.5f);
}

struct GainCase {
  const char* name;
  GainGroup ramped;
  GainGroup played;
  double seconds;
  float midway;  // at 50 ms
  float settled;
};

void PrintTo(const GainCase& c, std::ostream* os) {
  *os << c.name;
}

class MixerGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(MixerGain, GroupsRampLinearly) {
  const GainCase& c = GetParam();
  SampleBank bank;
  add(bank, "dc", constant(0.5f, 48000), c.played);
  Mixer mixer(bank);
  mixer.play("dc", 1, true);
  render(mixer, 256);
  // Over 0.1 s, or 4800 frames, the gain goes from 1 to 0.25. At frame 2400 it is 0.625, and 0.5 *
  // 0.625 = 0.3125; from frame 4800 it rests at 0.25, which gives 0.125. The reading at 7200 is
  // well past that.
  mixer.setGain(c.ramped, 0.25, c.seconds);
  std::vector<float> out = left(render(mixer, 9600));
  EXPECT_NEAR(out[2400], c.midway, 2e-3);
  EXPECT_NEAR(out[7200], c.settled, kPcmStep);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixerGain,
    ::testing::Values(GainCase{"NotesRamp", GainGroup::Notes, GainGroup::Notes, 0.1, 0.3125f, 0.125f},
                      GainCase{"RhythmRamp", GainGroup::Rhythm, GainGroup::Rhythm, 0.1, 0.3125f, 0.125f},
                      GainCase{"OtherGroupUntouched", GainGroup::Rhythm, GainGroup::Notes, 0.1, 0.5f, 0.5f},
                      GainCase{"NoRampIsImmediate", GainGroup::Notes, GainGroup::Notes, 0.0, 0.125f, 0.125f}),
    [](const auto& p) { return std::string(p.param.name); });

// An instance's own level, set in the frame it starts, holds from its first output frame, at the sample's
// own rate and at any other, and leaves the other instances of the sample alone.
TEST(MixerLevel, ScalesOneInstanceFromItsFirstFrameAtAnyRate) {
  for (double rate : {1.0, 1.5}) {
    SCOPED_TRACE(rate);
    SampleBank bank;
    add(bank, "dc", constant(0.25f, 48000));
    Mixer mixer(bank);
    SoundHandle quiet = mixer.play("dc", 1, true);
    mixer.setLevel(quiet, 0.5);
    mixer.setRate(quiet, rate);
    std::vector<float> out = left(render(mixer, 512));
    EXPECT_NEAR(out[2], 0.125f, kPcmStep);
    EXPECT_NEAR(out[400], 0.125f, kPcmStep);
    mixer.play("dc", 1, true);
    out = left(render(mixer, 512));
    // The quiet instance gives 0.125 and the new one 0.25. Had the level stuck to the sample, the
    // sum would be 0.25.
    EXPECT_NEAR(out[400], 0.375f, kPcmStep);
  }
}

// ---- loops and the master ----

TEST(MixerLoop, WrapsWithoutAJumpAtAnyRate) {
  // 100 whole periods of 480 Hz: a seamless loop; the output must be the same sine, seams included.
  constexpr double kHz = 480;
  SampleBank bank;
  add(bank, "loop", sine(kHz, 0.5, 10000));
  for (double rate : {1.0, 1.37, 0.61}) {
    // A fresh mixer starts the loop at its beginning, which the expected sine relies on: output
    // frame i has to read source position rate * i.
    Mixer mixer(bank);
    mixer.play("loop", 1, true);
    mixer.setSampleRate("loop", rate);
    std::vector<float> out = left(render(mixer, 30000));  // crosses the seam two to four times
    float worst = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
      double expected = 0.5 * std::sin(2 * std::numbers::pi * kHz * rate * static_cast<double>(i) / 48000);
      worst = std::max(worst, static_cast<float>(std::fabs(out[i] - expected)));
    }
    // One source frame lost or repeated at a seam would shift the sine by a hundredth of its
    // period, an error of up to 0.5 * 2 * pi / 100 = 0.031, far over this limit.
    EXPECT_LT(worst, 2e-3f) << "rate " << rate;
  }
}

TEST(MixerLimiter, KeepsManyLoudVoicesInRangeAndLeavesAQuietMixAlone) {
  SampleBank bank;
  add(bank, "loud", sine(220, 0.9, 48000));
  add(bank, "soft", sine(220, 0.5, 48000));
  {
    Mixer mixer(bank);
    // The copies run in phase, so unlimited they could add up to 256 * 0.9 = 230.
    for (int i = 0; i < 256; ++i) mixer.play("loud", 1, true);
    std::vector<float> out = render(mixer, 24000);
    for (float x : out) ASSERT_TRUE(x >= -1.0f && x <= 1.0f) << x;
    EXPECT_GT(peak(out), 0.8f);  // limited, not silenced
  }
  {
    Mixer mixer(bank);
    mixer.play("soft", 1, true);
    std::vector<float> out = left(render(mixer, 4800));
    std::vector<float> expected = sine(220, 0.5, 4800);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], expected[i], 1e-4) << i;
  }
}

// ---- the bank ----

TEST(SampleBank, InstallsInt16AndFloatAndRejectsBadShapes) {
  SampleBank bank(2);
  SampleId id = *bank.declare("x", GainGroup::Rhythm);
  EXPECT_EQ(bank.declare("x", GainGroup::Notes), id);  // keeps its first group
  EXPECT_EQ(bank.group(id), GainGroup::Rhythm);
  EXPECT_FALSE(bank.isLoaded(id));

  const std::vector<std::int16_t> stereo = {-32768, 16384, 0, 32767};
  // Three values do not make whole stereo frames, three channels are refused, and so is a rate of
  // 0. A refused install must leave the id unloaded.
  for (auto [values, channels, rate] : {std::tuple{std::size_t{3}, 2, 48000.0}, {4, 3, 48000.0}, {4, 2, 0.0}})
    EXPECT_FALSE(bank.install(id, std::span(stereo).first(values), channels, rate)) << values << channels;
  EXPECT_FALSE(bank.install(7, stereo, 2, 48000));
  EXPECT_FALSE(bank.isLoaded(id));

  ASSERT_TRUE(bank.install(id, stereo, 2, 44100));
  const SampleData* d = bank.data(id);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->frames, 2u);
  EXPECT_EQ(d->sampleRate, 44100);
  EXPECT_EQ(d->at(0, 0), -1.0f);
  EXPECT_EQ(d->at(0, 1), 0.5f);
  EXPECT_EQ(bank.loadedCount(), 1u);

  const std::vector<float> mono = {0.25f};
  ASSERT_TRUE(bank.install(id, mono, 1, 48000));
  EXPECT_EQ(bank.data(id)->channels, 1);
  EXPECT_EQ(d->frames, 2u);  // the first PCM lives on for voices still reading it
  EXPECT_EQ(bank.loadedCount(), 1u);

  bank.declare("y", GainGroup::Notes);
  EXPECT_FALSE(bank.declare("z", GainGroup::Notes).has_value());  // full
}

TEST(SampleBank, FloatPcmIsStoredAsRoundedClampedInt16) {
  SampleBank bank(1);
  SampleId id = *bank.declare("x", GainGroup::Notes);
  struct Case {
    float in;
    std::int16_t stored;
  };
  // The stored value is the input times 32768, rounded, then held within 16 bits: 1.0 would be
  // 32768, one above the top. NaN needs care of its own, since comparisons with it are false and
  // converting it to an integer is undefined.
  const Case cases[] = {
      {0.0f, 0},
      {1.4f * kPcmStep, 1},  // to the nearest step
      {1.6f * kPcmStep, 2},
      {-1.6f * kPcmStep, -2},
      {-12345 * kPcmStep, -12345},  // anything that came from 16 bits comes back exactly
      {1.0f, 32767},                // full scale clamps to the top step
      {3.0f, 32767},
      {-1.0f, -32768},
      {-7.5f, -32768},
      {std::numeric_limits<float>::infinity(), 32767},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  std::vector<float> in;
  for (const Case& c : cases) in.push_back(c.in);
  ASSERT_TRUE(bank.install(id, in, 1, 48000));
  const SampleData* d = bank.data(id);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(d->pcm[i], cases[i].stored) << cases[i].in;
}

}  // namespace
}  // namespace velmo::audio

namespace velmo::audio {
namespace {

TEST(MixerRateOne, PlaysThePcmAsItIsMonoOnBothChannelsStereoPerChannelThroughSeamAndEnd) {
  // Quiet values, so the limiter leaves them alone; odd blocks put the seam and the end anywhere.
  std::vector<std::int16_t> mono, stereo;
  for (int i = 0; i < 37; ++i) mono.push_back(static_cast<std::int16_t>((i * 131) % 4000 - 2000));
  for (int i = 0; i < 2 * 29; ++i) stereo.push_back(static_cast<std::int16_t>((i * 71) % 3000 - 1500));
  SampleBank bank;
  bank.install(*bank.declare("mono", GainGroup::Notes), mono, 1, 48000);
  bank.install(*bank.declare("stereo", GainGroup::Notes), stereo, 2, 48000);
  for (std::size_t block : {1u, 7u, 256u}) {
    Mixer oneShot(bank);
    oneShot.play("mono", 1, false);
    std::vector<float> out = testing::render(oneShot, 50, block);
    // In blocks of 7 the sound ends 2 frames into the sixth block (37 = 5 * 7 + 2). Equality is
    // exact because rate 1 gives the stored value times kScale with nothing interpolated, and the
    // end drops straight to 0 without a fade.
    for (std::size_t f = 0; f < 50; ++f) {
      float expected = f < mono.size() ? static_cast<float>(mono[f]) * SampleData::kScale : 0.0f;
      ASSERT_EQ(out[2 * f], expected) << "block " << block << " frame " << f;
      ASSERT_EQ(out[2 * f + 1], expected) << "block " << block << " frame " << f;
    }
    Mixer loop(bank);
    loop.play("stereo", 1, true);
    out = testing::render(loop, 100, block);
    // The 29-frame loop wraps at frames 29, 58 and 87, so a block of 256 has to cope with several
    // seams in one go.
    for (std::size_t v = 0; v < out.size(); ++v)
      ASSERT_EQ(out[v], static_cast<float>(stereo[v % stereo.size()]) * SampleData::kScale)
          << "block " << block << " value " << v;
  }
}

}  // namespace
}  // namespace velmo::audio

namespace velmo::audio::testing {
namespace {

// The play names the group a sample sounds in, over its catalogued one; a group's stop ends its own.
TEST(MixerGroups, ThePlaysGroupWinsOverTheSamplesAndAGroupStopsAlone) {
  SampleBank bank;
  add(bank, "hit", constant(0.1f, 48000), GainGroup::Rhythm);
  Mixer mixer(bank);
  // With Rhythm silenced at once, the level tells the groups apart: 0.1 is the note alone, 0.2
  // would be both sounds, and 0 would mean that the play's own group was ignored.
  mixer.setGain(GainGroup::Rhythm, 0, 0);
  SoundHandle asNote = mixer.play("hit", 1, true, GainGroup::Notes);
  SoundHandle asRhythm = mixer.play("hit", 1, true);
  std::vector<float> out = left(render(mixer, 4800));
  EXPECT_NEAR(out.back(), 0.1f, kPcmStep) << "only the note is heard";
  mixer.stopGroup(GainGroup::Rhythm);
  render(mixer, 64);
  EXPECT_TRUE(mixer.isPlaying(asNote));
  EXPECT_FALSE(mixer.isPlaying(asRhythm));
  mixer.stopGroup(GainGroup::Notes);
  render(mixer, 64);
  EXPECT_FALSE(mixer.isPlaying(asNote));
}

}  // namespace
}  // namespace velmo::audio::testing
