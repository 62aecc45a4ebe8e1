// The layered voices as the keyboard plays them: both layers of a key mixed at the levels their note blocks
// give, against the plain voices' notes. Two instruments at once must not come in louder than one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/asset_paths.hpp"
#include "keyboard/voice_tables.hpp"
#include "support/audio_buffer.hpp"
#include "support/programme_loudness.hpp"
#include "support/wav_file.hpp"

namespace velmo::bake {
namespace {

constexpr double kBalanceDb = 1.5;

class LayeredVoiceBalanceTest : public testing::Test {
 protected:
  const AudioBuffer& sample(const std::string& name) {
    auto found = samples_.find(name);
    if (found != samples_.end()) return found->second;
    AudioBuffer audio;
    int rate = 0;
    std::string error;
    EXPECT_TRUE(readWav(app::bakedDirectory() + "/sounds/" + name + ".wav", audio, &rate, &error)) << error;
    return samples_.emplace(name, std::move(audio)).first->second;
  }

  // The loudness of one key of a voice (its loudest momentary loudness): every block it runs for the key, at
  // its level, mixed.
  double keyLoudness(const std::vector<const keyboard::NoteBlock*>& blocks) {
    AudioBuffer mix;  // mono, as the notes are
    for (const keyboard::NoteBlock* block : blocks) {
      std::vector<float> mono = mixToMono(sample(block->sample));
      if (mix.samples.size() < mono.size()) mix.samples.resize(mono.size(), 0.0f);
      for (std::size_t i = 0; i < mono.size(); ++i)
        mix.samples[i] += static_cast<float>(block->level) * mono[i];
    }
    return maxMomentaryLufs(mix);
  }

  // The median loudness of a voice's keys, by voice and whether it is layered.
  struct VoiceLevel {
    int voice;
    bool layered;
    double loudness;
  };
  std::vector<VoiceLevel> voiceLevels(const keyboard::NoteTable& table) {
    std::vector<VoiceLevel> levels;
    for (int voice = table.firstVoice(); voice <= table.lastVoice(); ++voice) {
      std::map<int, std::vector<const keyboard::NoteBlock*>> byCode;
      bool layered = false;
      for (const auto& block : table.blocksOf(voice)) {
        byCode[block.code].push_back(&block);
        layered = layered || block.layer > 0;
      }
      if (byCode.empty()) continue;
      std::vector<double> keys;
      for (const auto& [code, blocks] : byCode) keys.push_back(keyLoudness(blocks));
      std::sort(keys.begin(), keys.end());
      levels.push_back({voice, layered, keys[keys.size() / 2]});
    }
    return levels;
  }

  std::map<std::string, AudioBuffer> samples_;
};

TEST_F(LayeredVoiceBalanceTest, LayeredVoicesSitWithinOneAndAHalfLuOfThePlainOnes) {
  std::vector<VoiceLevel> levels;
  for (const auto* table : {&keyboard::whiteVoiceTable(), &keyboard::mixedVoiceTable()})
    for (const VoiceLevel& level : voiceLevels(*table)) levels.push_back(level);
  std::vector<double> plain;
  for (const VoiceLevel& level : levels)
    if (!level.layered) plain.push_back(level.loudness);
  ASSERT_GE(plain.size(), 20u);
  std::sort(plain.begin(), plain.end());
  double median = plain[plain.size() / 2];
  int layered = 0;
  for (const VoiceLevel& level : levels) {
    if (!level.layered) continue;
    ++layered;
    EXPECT_NEAR(level.loudness, median, kBalanceDb) << "voice " << level.voice;
  }
  EXPECT_EQ(layered, 13);
}

}  // namespace
}  // namespace velmo::bake
