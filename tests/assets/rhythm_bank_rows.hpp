#pragma once
// A test fixture over the project's sound catalogues: every row by name, and the pattern a loop row mixes.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/asset_paths.hpp"
#include "support/rhythm_pattern.hpp"
#include "support/sound_catalogue.hpp"

namespace velmo::bake {

class RhythmBankRows : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<SoundRow> rows;
    std::string error;
    ASSERT_TRUE(readSoundCatalogues(app::assetDirectory() + "/sounds", rows, &error)) << error;
    for (auto& row : rows) rows_[row.name] = std::move(row);
  }

  // The pattern a loop row mixes, read from assets/rhythms/.
  RhythmPattern pattern(const std::string& loop) {
    RhythmPattern read;
    std::string error;
    const SoundRow& row = rows_.at(loop);
    std::string file = row.source.substr(row.source.find(':') + 1);
    EXPECT_TRUE(readRhythmPattern(app::assetDirectory() + "/rhythms/" + file + ".rhythm", read, &error))
        << error;
    return read;
  }

  std::map<std::string, SoundRow> rows_;
};

}  // namespace velmo::bake
