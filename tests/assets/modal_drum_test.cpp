// The darbuka and davul strokes the baker strikes from their modes sound as the instruments do: the darbuka's
// dum deep with a short decay, its tek high and dry, the davul's tokmak deeper and longer than the dum, its
// cubuk a short crack; an unknown stroke fails the bake.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "baker_run.hpp"
#include "support/wav_file.hpp"

namespace velmo::bake {
namespace {

struct Measure {
  double centroidHz = 0;  // energy-weighted mean frequency of the first 150 ms
  double lowShare = 0;    // energy under 300 Hz against the whole, same span
  double fallMs = 0;      // from the loudest 5 ms to 40 dB under it
};

// The spectrum by a plain DFT on a 10 Hz grid up to 12 kHz, which is all a drum's character needs here.
Measure measure(const std::vector<float>& mono) {
  Measure out;
  std::size_t span = std::min<std::size_t>(mono.size(), kSampleRate * 15 / 100);
  double total = 0, weighted = 0, low = 0;
  for (double hz = 10; hz <= 12000; hz += 10) {
    double re = 0, im = 0, w = 2 * 3.141592653589793 * hz / kSampleRate;
    for (std::size_t i = 0; i < span; ++i) {
      re += mono[i] * std::cos(w * static_cast<double>(i));
      im -= mono[i] * std::sin(w * static_cast<double>(i));
    }
    double power = re * re + im * im;
    total += power;
    weighted += power * hz;
    if (hz < 300) low += power;
  }
  out.centroidHz = weighted / total;
  out.lowShare = low / total;
  std::size_t window = kSampleRate / 200;
  std::vector<double> rms;
  for (std::size_t at = 0; at + window <= mono.size(); at += window / 2) {
    double sum = 0;
    for (std::size_t i = 0; i < window; ++i) sum += mono[at + i] * mono[at + i];
    rms.push_back(std::sqrt(sum / static_cast<double>(window)));
  }
  std::size_t loudest = 0;
  for (std::size_t i = 0; i < rms.size(); ++i)
    if (rms[i] > rms[loudest]) loudest = i;
  std::size_t quiet = loudest;
  while (quiet < rms.size() && rms[quiet] > rms[loudest] / 100) ++quiet;
  out.fallMs = 1000.0 * static_cast<double>((quiet - loudest) * window / 2) / kSampleRate;
  return out;
}

class ModalDrumTest : public testing::Test {
 protected:
  // Bakes one hit row per stroke from a catalogue of the test's own.
  static void SetUpTestSuite() {
    std::string dir = makeTemporaryDirectory("modal_drums");
    std::filesystem::create_directories(dir + "/sounds");
    std::ofstream catalogue(dir + "/sounds/drums.tsv");
    catalogue << "# name\tkind\tgroup\tsource\tpitch\thold\ttail\tvelocity\tgain_db\n";
    for (const char* stroke : {"darbuka/dum", "darbuka/tek", "darbuka/ka", "davul/tokmak", "davul/cubuk"}) {
      std::string name = stroke;
      name[name.find('/')] = '_';
      catalogue << name << "\thit\trhythm\tmodal:" << stroke << "\t-\t0.1\t1.5\t110\t0\n";
    }
    catalogue.close();
    BakerRun run = runBaker("--catalogues " + shellQuoted(dir + "/sounds") + " --out " + shellQuoted(dir));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"darbuka_dum", "darbuka_tek", "darbuka_ka", "davul_tokmak", "davul_cubuk"}) {
      AudioBuffer audio;
      int rate = 0;
      std::string error;
      ASSERT_TRUE(readWav(dir + "/sounds/" + name + ".wav", audio, &rate, &error)) << error;
      measures()[name] = measure(mixToMono(audio));
    }
  }

  static std::map<std::string, Measure>& measures() {
    static std::map<std::string, Measure> all;
    return all;
  }
};

TEST_F(ModalDrumTest, TheDarbukasDumIsDeepAndShortItsTekHighAndDry) {
  const Measure &dum = measures().at("darbuka_dum"), &tek = measures().at("darbuka_tek"),
                &ka = measures().at("darbuka_ka");
  EXPECT_LT(dum.centroidHz, 250);
  EXPECT_GT(dum.lowShare, 0.8);
  EXPECT_LT(dum.fallMs, 350) << "a dum that rings on is a bass drum's";
  EXPECT_GT(tek.centroidHz, 1500);
  EXPECT_LT(tek.lowShare, 0.05);
  EXPECT_LT(tek.fallMs, 150) << "a tek rings dry";
  EXPECT_GT(ka.centroidHz, 1000);
  EXPECT_LT(ka.centroidHz, tek.centroidHz) << "the ka is the softer, darker tap";
  EXPECT_LT(ka.fallMs, 150);
}

TEST_F(ModalDrumTest, TheDavulsTokmakBoomsUnderTheDumAndItsCubukCracks) {
  const Measure &tokmak = measures().at("davul_tokmak"), &cubuk = measures().at("davul_cubuk"),
                &dum = measures().at("darbuka_dum");
  EXPECT_LT(tokmak.centroidHz, dum.centroidHz);
  EXPECT_GT(tokmak.fallMs, dum.fallMs) << "the big drum rings longer";
  EXPECT_GT(cubuk.centroidHz, 1000);
  EXPECT_LT(cubuk.fallMs, 150);
}

TEST(ModalDrumRecipeTest, AnUnknownStrokeFailsTheBakeAndNamesTheKnownOnes) {
  std::string dir = makeTemporaryDirectory("modal_unknown");
  std::filesystem::create_directories(dir + "/sounds");
  std::ofstream(dir + "/sounds/drums.tsv") << "bad\thit\trhythm\tmodal:darbuka/slap\t-\t0.1\t1\t110\t0\n";
  BakerRun run = runBaker("--catalogues " + shellQuoted(dir + "/sounds") + " --out " + shellQuoted(dir));
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("no modal drum stroke 'modal:darbuka/slap'"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("darbuka/dum"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace velmo::bake
