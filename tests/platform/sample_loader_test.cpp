/*
 * Runs SampleLoader over small WAV files written into a scratch directory, then checks the PCM in
 * the bank and the failures reported. LoadedBank declares its sounds from a catalogue and
 * LoadedFiles from bare names; both start the loader and wait for it in their constructors, so a
 * test begins with loading finished. Catalogued notes and loops stay packed, and data gives null
 * for them until unpack is called, while the bare names give their data directly.
 */
#include "platform/audio/sample_loader.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/audio/mixer.hpp"
#include "scratch_dir.hpp"

namespace velmo::audio {
namespace {

void writeWav(const std::filesystem::path& path, int channels, int rate, const std::vector<short>& pcm) {
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = rate;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  // sf_writef_short counts frames, not values, so interleaved stereo has its size divided by 2.
  // The ASSERT above leaves this function alone; the calling test carries on.
  sf_writef_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size()) / channels);
  sf_close(file);
}

std::vector<short> ramp(std::size_t count) {
  std::vector<short> pcm(count);
  // Values run from -15000 up in steps of 97 and wrap at i = 310, where 310 * 97 = 30070 leaves
  // 70. Neighbours differ, so used as stereo the two channels differ and are not folded into one.
  for (std::size_t i = 0; i < count; ++i)
    pcm[i] = static_cast<short>(static_cast<int>(i * 97 % 30000) - 15000);
  return pcm;
}

// A bank declared from a catalogue, filled from a directory by the loader, with what it reported.
struct LoadedBank {
  explicit LoadedBank(const std::filesystem::path& dir) {
    SoundCatalogue catalogue;
    EXPECT_TRUE(
        catalogue.loadText("tone\tnote\tnotes\nwide\tloop\trhythm\nbroken\thit\trhythm\n"
                           "gone\toneshot\tnotes\n"));
    EXPECT_TRUE(declareSamples(catalogue, bank));
    SampleLoader loader(bank, dir.string(), [this](std::string_view name, const std::string& why) {
      // The lock is there because the loader may report from a thread of its own. emplace keeps
      // the first reason for a name and drops a repeat, so reportCount is kept beside the map to
      // show duplicates.
      std::lock_guard lock(mutex);
      reports.emplace(std::string(name), why);
      ++reportCount;
    });
    loader.start();
    loader.wait();
    EXPECT_TRUE(loader.done());
    // Failed files count as tried: two load, "broken" is no WAV file and "gone" does not exist.
    EXPECT_EQ(loader.tried(), 4u);
    EXPECT_EQ(loader.total(), 4u);
    EXPECT_EQ(loader.failed(), 2u);
  }
  SampleBank bank;
  std::mutex mutex;
  std::map<std::string, std::string> reports;
  int reportCount = 0;
};

class SampleLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeWav(dir.path() / "tone.wav", 1, 48000, tone);
    writeWav(dir.path() / "wide.wav", 2, 44100, ramp(2 * 300));
    std::ofstream(dir.path() / "broken.wav") << "RIFF but not really";
  }
  testing::ScratchDir dir;
  std::vector<short> tone = ramp(4800);
};

TEST_F(SampleLoaderTest, LoadsEachFileWholeAtItsOwnRateAndChannels) {
  LoadedBank loaded(dir.path());
  // Notes and loops are kept packed until they are about to play, and unpack to the very same PCM.
  const SampleId toneId = *loaded.bank.find("tone");
  EXPECT_TRUE(loaded.bank.isLoaded(toneId));
  EXPECT_EQ(loaded.bank.data(toneId), nullptr);
  const SampleData* data = loaded.bank.unpack(toneId);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->channels, 1);
  EXPECT_EQ(data->sampleRate, 48000);
  ASSERT_EQ(data->frames, tone.size());
  for (std::size_t i = 0; i < tone.size(); ++i) ASSERT_FLOAT_EQ(data->at(i, 0), tone[i] / 32768.0f) << i;

  const SampleId wideId = *loaded.bank.find("wide");
  EXPECT_TRUE(loaded.bank.isLoaded(wideId));
  EXPECT_EQ(loaded.bank.data(wideId), nullptr);
  const SampleData* wide = loaded.bank.unpack(wideId);
  ASSERT_NE(wide, nullptr);
  // unpack leaves the PCM in the bank, so data now returns the same pointer where it was null
  // before.
  EXPECT_EQ(loaded.bank.data(wideId), wide);
  EXPECT_EQ(wide->channels, 2);
  EXPECT_EQ(wide->sampleRate, 44100);
  EXPECT_EQ(wide->frames, 300u);
  const std::vector<short> expected = ramp(2 * 300);
  EXPECT_TRUE(std::equal(wide->pcm.begin(), wide->pcm.end(), expected.begin(), expected.end()));
  EXPECT_EQ(loaded.bank.group(wideId), GainGroup::Rhythm);
  EXPECT_EQ(loaded.bank.loadedCount(), 2u);
}

TEST_F(SampleLoaderTest, EveryFileThatCannotBeLoadedIsReportedOnceByName) {
  LoadedBank loaded(dir.path());
  EXPECT_EQ(loaded.reportCount, 2);
  ASSERT_EQ(loaded.reports.size(), 2u);
  EXPECT_EQ(loaded.reports["gone"], "no file " + (dir.path() / "gone.wav").string());
  // The message is matched only in part, as the reason it gives may follow the path.
  EXPECT_NE(loaded.reports["broken"].find("cannot read " + (dir.path() / "broken.wav").string()),
            std::string::npos);
  EXPECT_FALSE(loaded.bank.isLoaded(*loaded.bank.find("gone")));
  EXPECT_FALSE(loaded.bank.isLoaded(*loaded.bank.find("broken")));
}

TEST_F(SampleLoaderTest, AMissingFilePlaysNothingWhileALoadedOnePlays) {
  LoadedBank loaded(dir.path());
  Mixer mixer(loaded.bank);
  std::vector<float> out(2 * 512);
  // Compares by magnitude so that negative peaks count too. The result keeps its sign, and the
  // callers only ask whether it is zero.
  auto loudest = [&] {
    mixer.mix(out.data(), 512);
    return *std::max_element(out.begin(), out.end(),
                             [](float a, float b) { return std::abs(a) < std::abs(b); });
  };

  SoundHandle gone = mixer.play("gone", 1, false);
  mixer.endFrame();
  EXPECT_FALSE(mixer.isPlaying(gone));
  EXPECT_EQ(loudest(), 0.0f);

  // "tone" is still packed at this point and the test never calls unpack; playing it has to be
  // enough to make it sound in the next block.
  mixer.play("tone", 1, false);
  mixer.endFrame();
  EXPECT_NE(loudest(), 0.0f);
}

// Loads the given files (name and writer) into a fresh bank; the bank's data by name.
struct LoadedFiles {
  LoadedFiles(const std::filesystem::path& dir, const std::vector<std::string>& names) {
    for (const auto& name : names) bank.declare(name, GainGroup::Notes);
    SampleLoader loader(bank, dir.string(), nullptr);
    loader.start();
    loader.wait();
  }
  // The name has to be among those given to the constructor, since the result of find is used
  // unchecked. A file that failed to load shows up as null here, as no reporter is passed to the
  // loader.
  const SampleData* operator[](const std::string& name) const { return bank.data(*bank.find(name)); }
  SampleBank bank;
};

TEST(SampleLoaderMemory, AStereoFileWithTwoEqualChannelsIsKeptMonoAndEqualFilesShareOnePcm) {
  testing::ScratchDir dir;
  std::vector<short> mono = ramp(1000), twice(2000), wide = ramp(2000);
  for (std::size_t i = 0; i < mono.size(); ++i) twice[2 * i] = twice[2 * i + 1] = mono[i];
  writeWav(dir.path() / "doubled.wav", 2, 48000, twice);
  writeWav(dir.path() / "wide.wav", 2, 48000, wide);
  writeWav(dir.path() / "copy.wav", 2, 48000, wide);
  writeWav(dir.path() / "slower.wav", 2, 44100, wide);  // the same values at another rate are another sound
  LoadedFiles loaded(dir.path(), {"doubled", "wide", "copy", "slower"});

  const SampleData* doubled = loaded["doubled"];
  ASSERT_NE(doubled, nullptr);
  EXPECT_EQ(doubled->channels, 1);
  EXPECT_EQ(doubled->frames, 1000u);
  EXPECT_EQ(doubled->pcm, std::vector<std::int16_t>(mono.begin(), mono.end()));
  ASSERT_NE(loaded["wide"], nullptr);
  EXPECT_EQ(loaded["wide"]->channels, 2);  // channels that differ anywhere stay two
  // Pointer equality shows one shared PCM, not just equal contents. Sharing needs the same sample
  // rate as well as the same values, and loadedCount below still counts four names.
  EXPECT_EQ(loaded["copy"], loaded["wide"]);
  EXPECT_NE(loaded["slower"], loaded["wide"]);
  EXPECT_EQ(loaded.bank.loadedCount(), 4u);
}

TEST(SampleLoaderFormats,
     WiderSamplesAreNarrowedTo16BitsAChunkAfterTheDataIsNoSoundAndACutShortFileReadsAsFarAsItGoes) {
  testing::ScratchDir dir;
  std::vector<short> values = {0, 1000, -1000, 32767, -32768, 12345};
  auto write = [&](const char* name, int format) {
    SF_INFO info{};
    info.channels = 1;
    info.samplerate = 22050;
    info.format = SF_FORMAT_WAV | format;
    SNDFILE* file = sf_open((dir.path() / name).c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> scaled;
    for (short v : values) scaled.push_back(static_cast<float>(v) / 32768.0f);
    sf_writef_float(file, scaled.data(), static_cast<sf_count_t>(scaled.size()));
    sf_close(file);
  };
  write("pcm24.wav", SF_FORMAT_PCM_24);
  write("float.wav", SF_FORMAT_FLOAT);
  write("cut.wav", SF_FORMAT_PCM_16);
  // Six 16-bit values take 12 bytes. Cutting 5 leaves 7, which is three whole frames and half of a
  // fourth, while the header still promises all six.
  std::filesystem::resize_file(dir.path() / "cut.wav",
                               std::filesystem::file_size(dir.path() / "cut.wav") - 5);
  writeWav(dir.path() / "tagged.wav", 1, 22050, values);
  // The chunk holds zero bytes, so its length of 12 is given outright; streaming the literal would
  // stop at the first zero. Read as sound, these bytes would add six values to the end.
  std::ofstream(dir.path() / "tagged.wav", std::ios::app | std::ios::binary).write("LIST\4\0\0\0INFO", 12);
  LoadedFiles loaded(dir.path(), {"pcm24", "float", "cut", "tagged"});

  for (const char* name : {"pcm24", "float", "tagged"}) {
    const SampleData* data = loaded[name];
    ASSERT_NE(data, nullptr) << name;
    EXPECT_EQ(data->sampleRate, 22050) << name;
    EXPECT_EQ(data->pcm, std::vector<std::int16_t>(values.begin(), values.end())) << name;
  }
  const SampleData* cut = loaded["cut"];
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->pcm, std::vector<std::int16_t>(values.begin(),
                                                values.end() - 3));  // 5 bytes: 2 whole frames and a half
}

}  // namespace
}  // namespace velmo::audio
