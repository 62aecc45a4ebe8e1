/*
 * Turns the text stored in the points file into ownership flags of 0 or 1 when the reader object
 * is created. Every key goes through one strict number parser, and all of them share one error
 * flag per load, so a single warning covers the whole file. Between loads only the set of
 * directories already warned about is kept.
 */
#include "shop/pack_reader.hpp"

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

#include "app/rhythm_packs.hpp"

namespace velmo::shop {
namespace {

struct SetKey {
  double app::Globals::*owned;
  const char* key;
};
constexpr SetKey kRhythmSets[] = {
    {&app::Globals::v_arabesk_set, "score101"},
    {&app::Globals::v_halaylar_set, "score102"},
    {&app::Globals::v_oyunhavasi_set, "score103"},
};

// The data directories whose points file was already named as holding no number.
std::set<std::string> reportedDirectories;

// 1 for a positive number, 0 otherwise; `bad` set when the key holds something that is no number.
double ownedFrom(const services::Settings& settings, const char* key, bool& bad) {
  std::string text = settings.readString(app::kPointsFile, app::kPointsSection, key);
  if (text.empty()) return 0;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  while (end && (*end == ' ' || *end == '\t' || *end == '\r')) ++end;
  // "1" followed by blanks passes; "1x" stops at the x, and text without a number leaves end at
  // the start.
  if (end == text.c_str() || (end && *end != '\0')) {
    bad = true;
    return 0;
  }
  // A negative number or a parsed "nan" fails this test and gives 0 without a warning.
  return value > 0 ? 1 : 0;
}

}  // namespace

void loadRhythmPacks(const services::Settings& settings, app::Globals& g) {
  bool bad = false;
  for (const app::RhythmPack& pack : app::kRhythmPacks) g.*pack.owned = ownedFrom(settings, pack.key, bad);
  g.satinal_donustur_ritim_3 = ownedFrom(settings, "score7", bad);
  for (const SetKey& set : kRhythmSets) g.*set.owned = ownedFrom(settings, set.key, bad);
  // The directory is inserted only after a bad load, so a good one does not use up its warning.
  if (bad && reportedDirectories.insert(settings.directory()).second) {
    std::cerr << "velmo: " << app::kPointsFile
              << " holds values that are not numbers; the rhythm packs they name count as not owned\n";
  }
}

void PackReader::onCreate() {
  if (services().settings) loadRhythmPacks(*services().settings, g());
}

void registerPackReader(core::KindRegistry& kinds) {
  kinds.add<PackReader>(kPackReader);
}

}  // namespace velmo::shop
