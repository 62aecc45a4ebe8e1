/*
 * Checks how a catalogue is read from tab-separated rows and then searched by sample name. Rows
 * reach it as one string through loadText, or from files in a scratch directory through
 * loadDirectory. A failed load returns false and leaves its reason, with the line it came from, in
 * the error string.
 */
#include "platform/audio/sound_catalogue.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "scratch_dir.hpp"

namespace velmo::audio {
namespace {

TEST(SoundCatalogue, ReadsNameKindAndGroupAndLeavesTheBakersColumns) {
  SoundCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(
      catalogue.loadText("# name\tkind\tgroup\tsource\n"
                         "\n"
                         "kavakk_do\tnote\tnotes\tgm:0/77\tC5\t1.5\t1\t100\t0\n"
                         "dugme_ses\toneshot\trhythm\r\n"
                         "ritim_1\tloop\trhythm\tloop:ritim_1\t-\n",
                         &error))
      << error;
  ASSERT_EQ(catalogue.entries().size(), 3u);
  const CatalogueEntry* note = catalogue.find("kavakk_do");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->kind, SampleKind::Note);
  EXPECT_EQ(note->group, GainGroup::Notes);
  EXPECT_EQ(catalogue.find("dugme_ses")->group, GainGroup::Rhythm);  // the carriage return is not the group's
  EXPECT_EQ(catalogue.find("ritim_1")->kind, SampleKind::Loop);
  EXPECT_EQ(catalogue.find("nothing"), nullptr);
}

TEST(SoundCatalogue, ABadRowIsAnErrorNamingItsLine) {
  struct Case {
    const char* row;
    const char* why;
  };
  const Case cases[] = {
      {"lonely\tnote", "expected name, kind and group"}, {"\tnote\tnotes", "expected name, kind and group"},
      {"ei_do\tchord\tnotes", "unknown kind chord"},     {"ei_do\tnote\tdrums", "unknown group drums"},
      {"ei_do\tNote\tnotes", "unknown kind Note"},       {"first\tnote\tnotes", "first is catalogued twice"},
  };
  for (const Case& c : cases) {
    SoundCatalogue catalogue;
    std::string error;
    EXPECT_FALSE(catalogue.loadText(std::string("# header\nfirst\thit\trhythm\n") + c.row + "\n", &error))
        << c.row;
    EXPECT_EQ(error, std::string("line 3: ") + c.why);
  }
}

TEST(SoundCatalogue, ReadsEveryTsvOfADirectoryAndAMissingDirectoryHoldsNothing) {
  testing::ScratchDir scratch;
  const auto& dir = scratch.path();
  // Written before a.tsv, so the order checked below can't come from the order of creation.
  std::ofstream(dir / "b.tsv") << "second\tnote\tnotes\n";
  std::ofstream(dir / "a.tsv") << "first\thit\trhythm\n";
  // If this file were read, its line without tabs would fail the load for want of three columns.
  std::ofstream(dir / "notes.txt") << "not a catalogue\n";
  SoundCatalogue catalogue;
  std::string error;
  EXPECT_TRUE(catalogue.loadDirectory(dir.string(), &error)) << error;
  ASSERT_EQ(catalogue.entries().size(), 2u);
  EXPECT_EQ(catalogue.entries()[0].name, "first");  // in file-name order

  std::ofstream(dir / "c.tsv") << "second\tnote\tnotes\n";
  // b.tsv is read before c.tsv, so the repeat is blamed on c.tsv, and its line number starts from
  // 1 again.
  EXPECT_FALSE(SoundCatalogue().loadDirectory(dir.string(), &error));
  EXPECT_EQ(error, (dir / "c.tsv").string() + ": line 1: second is catalogued twice");

  SoundCatalogue none;
  EXPECT_TRUE(none.loadDirectory((dir / "absent").string(), &error));
  EXPECT_TRUE(none.entries().empty());
}

}  // namespace
}  // namespace velmo::audio
