#include "support/sound_catalogue.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "baker_run.hpp"
#include "support/note_name.hpp"

namespace velmo::bake {
namespace {

TEST(NoteNameTest, EnglishNamesWithOctaveAndCents) {
  struct Case {
    const char* text;
    int key;
    double cents;
  } cases[] = {{"C4", 60, 0},  {"A4", 69, 0},     {"F#3", 54, 0},       {"Bb2", 46, 0}, {"B#3", 60, 0},
               {"Cb4", 59, 0}, {"A4+15", 69, 15}, {"E5-7.5", 76, -7.5}, {"C-1", 0, 0},  {"G9", 127, 0}};
  for (const auto& c : cases) {
    auto pitch = parseNoteName(c.text);
    ASSERT_TRUE(pitch) << c.text;
    EXPECT_EQ(pitch->key, c.key) << c.text;
    EXPECT_DOUBLE_EQ(pitch->cents, c.cents) << c.text;
  }
  for (const char* bad : {"", "H4", "C", "C#", "A4+", "A4+150", "Ab9", "C10", "c 4", "A4x"})
    EXPECT_FALSE(parseNoteName(bad)) << bad;
}

TEST(SoundCatalogueTest, ReadsRowsAndNamesTheLineOfTheFirstBadOne) {
  std::string directory = makeTemporaryDirectory("catalogue");
  std::ofstream(directory + "/a.tsv")
      << "# comment\n\nsaz_do\tnote\tnotes\tgm:0/106\tC4\t0.3\t2.5\t100\t-1.5\n";
  std::vector<SoundRow> rows;
  std::string error;
  ASSERT_TRUE(readSoundCatalogues(directory, rows, &error)) << error;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "saz_do");
  EXPECT_EQ(rows[0].pitch->key, 60);
  EXPECT_DOUBLE_EQ(rows[0].gainDb, -1.5);

  struct Case {
    const char* row;
    const char* why;
  } cases[] = {
      {"x\tnote\tnotes\tgm:0/1\tC4\t1\t1\t100", "9 tab-separated columns"},
      {"x\tchord\tnotes\tgm:0/1\tC4\t1\t1\t100\t0", "unknown kind"},
      {"x\tnote\tdrums\tgm:0/1\tC4\t1\t1\t100\t0", "unknown group"},
      {"x\tnote\tnotes\tgm:0/1\tdo4\t1\t1\t100\t0", "bad pitch"},
      {"x\tnote\tnotes\tgm:0/1\tC4\t1\t1\t128\t0", "bad velocity"},
      {"../x\tnote\tnotes\tgm:0/1\tC4\t1\t1\t100\t0", "bad sample name"},
      {"saz_do\tnote\tnotes\tgm:0/1\tC4\t1\t1\t100\t0", "already catalogued"},
  };
  for (const auto& c : cases) {
    std::ofstream(directory + "/b.tsv") << "# second file\n" << c.row << "\n";
    rows.clear();
    EXPECT_FALSE(readSoundCatalogues(directory, rows, &error)) << c.row;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    EXPECT_NE(error.find("b.tsv:2"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace velmo::bake
