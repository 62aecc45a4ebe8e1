/*
 * Turns a row of prefixes into thirteen sample names in key order, then works out which names are
 * cut before a note. Key codes become array positions through keyOrderIndex, checked while a set
 * is built and unchecked when it is read. A row that cannot be completed ends the program with a
 * message naming its voice.
 */
#include "keyboard/sample_set.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace velmo::keyboard {
namespace {

constexpr std::array<std::string_view, 7> kLowNotes = {"do", "re", "mi", "fa", "sol", "la", "si"};
constexpr std::array<int, 7> kLowCodes = {kDo, kRe, kMi, kFa, kSol, kLa, kSi};
constexpr std::array<std::string_view, 5> kUpperNotes = {"do", "re", "mi", "fa", "sol"};
constexpr std::array<int, 5> kUpperCodes = {kDo2, kRe2, kMi2, kFa2, kSol2};

[[noreturn]] void badRow(int voice, const char* why) {
  std::fprintf(stderr, "velmo: sample set of voice %d: %s\n", voice, why);
  std::abort();
}

// The sign is tested before the cast, because a negative index turned into size_t would be a huge
// position.
std::size_t slot(int voice, int code) {
  int index = keyOrderIndex(code);
  if (index < 0) badRow(voice, "a key that is not a white key");
  return static_cast<std::size_t>(index);
}

}  // namespace

// The code must be a white key, as the index is not checked here.
const std::string& SampleSet::sampleFor(int code) const {
  return samples[static_cast<std::size_t>(keyOrderIndex(code))];
}

const StopSet& SampleSet::stopFor(int code) const {
  return stops[static_cast<std::size_t>(keyOrderIndex(code))];
}

SampleSet makeSet(const SetRow& row) {
  SampleSet set;
  if (!row.low.empty())
    for (std::size_t n = 0; n < kLowNotes.size(); ++n)
      set.samples[slot(row.voice, kLowCodes[n])] = std::string(row.low) + std::string(kLowNotes[n]);
  if (!row.upper.empty())
    for (std::size_t n = 0; n < kUpperNotes.size(); ++n)
      set.samples[slot(row.voice, kUpperCodes[n])] = std::string(row.upper) + std::string(kUpperNotes[n]);
  set.samples[slot(row.voice, kLa2)] = std::string(row.la2);
  // Runs after the prefixes so that a listed key wins: voice 5 first gets ei_re for re' and ends
  // with e_re.
  for (const auto& [code, sample] : row.exceptions) set.samples[slot(row.voice, code)] = std::string(sample);
  if (std::any_of(set.samples.begin(), set.samples.end(), [](const std::string& s) { return s.empty(); }))
    badRow(row.voice, "a key without a sample");

  std::vector<std::string> names;
  switch (row.stop) {
    case Stop::None:
      return set;
    case Stop::AllKeys:
      names.assign(set.samples.begin(), set.samples.end());
      break;
    case Stop::BelowLa2:
      for (int code : kKeyOrder)
        if (code != kLa2) names.push_back(set.sampleFor(code));
      break;
    case Stop::Listed:
      names.assign(row.listedStop.begin(), row.listedStop.end());
      break;
  }
  // A set whose upper keys replay low samples names each of them once.
  std::vector<std::string> unique;
  // Keeps the first occurrence of each name, so the names stay in key order or, for a listed stop,
  // in the row's order.
  for (auto& name : names)
    if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(std::move(name));
  auto shared = std::make_shared<const std::vector<std::string>>(std::move(unique));
  set.stops.fill(shared);
  return set;
}

SampleSet withExceptions(SampleSet set, const std::vector<std::pair<int, std::string_view>>& exceptions) {
  // Only the samples change; the stops still hold the names the set was built with. No row is
  // known here, so an abort message gives voice 0.
  for (const auto& [code, sample] : exceptions) set.samples[slot(0, code)] = std::string(sample);
  return set;
}

}  // namespace velmo::keyboard
