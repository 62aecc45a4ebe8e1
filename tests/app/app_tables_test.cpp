/*
 * Checks the app's lookup tables: globals reached by name, screen names, link addresses and ad
 * units. Uniqueness is tested by inserting into a set, whose insert reports false for a value
 * already there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <string_view>

#include "app/globals.hpp"
#include "app/links.hpp"
#include "app/screens.hpp"

namespace velmo::app {
namespace {

TEST(GlobalsTable, NamesAreUnique) {
  std::set<std::string_view> seen;
  for (const GlobalField& field : globalFields()) {
    EXPECT_TRUE(seen.insert(field.name).second) << field.name;
  }
}

TEST(GlobalsTable, EverythingIsZeroAtLaunch) {
  const Globals globals;
  for (const GlobalField& field : globalFields()) {
    // Starting at -1 makes a read that reports success without writing anything fail the
    // comparison with 0.
    double value = -1;
    ASSERT_TRUE(getGlobal(globals, field.name, value)) << field.name;
    EXPECT_EQ(value, 0) << field.name;
  }
}

// Writing every name with its own value and reading them all back shows that no two names share a
// member and that each write lands where its read looks.
TEST(GlobalsTable, EveryNameRoundTripsToItsOwnField) {
  Globals globals;
  const auto fields = globalFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Counting from 1 avoids 0, which an untouched field already holds, and gives `yanki` the
    // whole, non-negative numbers it accepts.
    ASSERT_TRUE(setGlobal(globals, fields[i].name, static_cast<double>(i + 1))) << fields[i].name;
  }
  // Reading waits until every write is done: if the first two names shared a member, it would hold
  // 2 or more where the first read expects 1.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    double value = 0;
    ASSERT_TRUE(getGlobal(globals, fields[i].name, value));
    EXPECT_EQ(value, static_cast<double>(i + 1)) << fields[i].name;
  }
}

// Reads the members directly, because a round trip by name would still pass if two names were
// swapped in both directions.
TEST(GlobalsTable, NamesReachTheFieldsTheyAreNamedFor) {
  Globals globals;
  ASSERT_TRUE(setGlobal(globals, "nota", 5));
  ASSERT_TRUE(setGlobal(globals, "aktifet9", 181));
  ASSERT_TRUE(setGlobal(globals, "drv", -3));
  ASSERT_TRUE(setGlobal(globals, "vpara", 9999));
  ASSERT_TRUE(setGlobal(globals, "reklam_11", 1));
  ASSERT_TRUE(setGlobal(globals, "skor", 0.5));
  EXPECT_EQ(globals.nota, 5);
  EXPECT_EQ(globals.aktifet9, 181);
  EXPECT_EQ(globals.drv, -3);
  EXPECT_EQ(globals.vpara, 9999);
  EXPECT_EQ(globals.reklam_11, 1);
  EXPECT_EQ(globals.skor, 0.5);
}

TEST(GlobalsTable, LastNoteHandleRoundTripsAsAWholeNumber) {
  Globals globals;
  ASSERT_TRUE(setGlobal(globals, "yanki", 42));
  EXPECT_EQ(globals.yanki, audio::SoundHandle{42});
  // Set on the member itself, so the read is tested apart from `setGlobal`.
  globals.yanki = 7;
  double value = 0;
  ASSERT_TRUE(getGlobal(globals, "yanki", value));
  EXPECT_EQ(value, 7);
  ASSERT_TRUE(setGlobal(globals, "yanki", 0));
  EXPECT_EQ(globals.yanki, audio::kNoSound);
}

TEST(GlobalsTable, LastNoteRefusesValuesThatAreNoHandle) {
  Globals globals;
  globals.yanki = 3;
  // NaN, infinity and 1e300 must be refused before any conversion, since casting a double outside
  // the integer's range is undefined. The handle starts at 3 so that a refused write which still
  // cleared it would show.
  for (double bad : {-1.0, 2.5, std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
    EXPECT_FALSE(setGlobal(globals, "yanki", bad)) << bad;
    EXPECT_EQ(globals.yanki, audio::SoundHandle{3}) << bad;
  }
}

TEST(GlobalsTable, UnknownNamesAreRefused) {
  Globals globals;
  double value = 123;
  for (std::string_view name : {"", "NOTA", "nota ", "global.nota", "aktifet1", "reklam_12"}) {
    EXPECT_FALSE(getGlobal(globals, name, value)) << name;
    EXPECT_FALSE(setGlobal(globals, name, 1)) << name;
    EXPECT_EQ(findGlobal(name), nullptr) << name;
  }
  // A failed read leaves the caller's value alone, and the near misses "NOTA" and "nota " have not
  // written to `nota`.
  EXPECT_EQ(value, 123);
  EXPECT_EQ(globals.nota, 0);
}

TEST(ScreenTable, NamesAreUniqueAndTheFirstScreenIsOne) {
  std::set<std::string_view> seen;
  for (std::string_view name : kScreenNames) {
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
  EXPECT_TRUE(isScreenName(kFirstScreen));
  EXPECT_TRUE(isScreenName("room261_siyah"));
  // The prefix of a real name is refused, so the whole name has to match.
  EXPECT_FALSE(isScreenName("room261_"));
  EXPECT_FALSE(isScreenName(""));
}

TEST(ScreenTable, HoldsOneSongRoomAndOneResultRoomPerSong) {
  int songRooms = 0;
  int resultRooms = 0;
  for (std::string_view name : kScreenNames) {
    // "derslik" begins with "ders" as well, so it is excluded or such screens would be counted as
    // song rooms. Only the totals are compared, not which song each room belongs to.
    if (name.starts_with("ders") && !name.starts_with("derslik")) ++songRooms;
    if (name.starts_with("puanlama_")) ++resultRooms;
  }
  EXPECT_EQ(songRooms, 12);
  EXPECT_EQ(resultRooms, 12);
}

TEST(LinkTable, KindsAreUniqueAndAddressesAreHttps) {
  std::set<std::string_view> seen;
  for (const LinkRow& row : linkTable()) {
    EXPECT_TRUE(seen.insert(row.kind).second) << row.kind;
    EXPECT_TRUE(row.address.starts_with("https://")) << row.kind;
    // The length test rejects an address that is nothing but the scheme.
    EXPECT_GT(row.address.size(), std::string_view("https://").size()) << row.kind;
    EXPECT_EQ(linkAddress(row.kind), row.address);
  }
  EXPECT_EQ(linkAddress("nope"), "");
  EXPECT_EQ(linkAddress(""), "");
}

TEST(AdUnitTable, EveryAdKindHasItsOwnUnit) {
  std::set<std::string_view> seen;
  for (services::AdKind kind : services::kAdKinds) {
    const std::string_view unit = adUnitId(kind);
    EXPECT_FALSE(unit.empty()) << services::adKindName(kind);
    EXPECT_TRUE(seen.insert(unit).second) << unit;
  }
  EXPECT_FALSE(kAdApplicationId.empty());
  // By now `seen` holds every unit id, so this catches the application id pasted in as a unit.
  EXPECT_FALSE(seen.contains(kAdApplicationId));
}

}  // namespace
}  // namespace velmo::app
