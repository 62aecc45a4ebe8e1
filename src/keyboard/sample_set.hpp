#pragma once
// A sample set: the recordings of one instrument as the thirteen white keys play them, and the stop set
// that makes the set monophonic (every note of the set cuts the one before).
//
// Sets are written as data, as rows of prefixes: the low keys do..si play the low prefix plus the note
// name, the upper keys do'..sol' the upper prefix plus the note name, la' its own sample; a row lists the
// keys that break the rule.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "keyboard/key_codes.hpp"

namespace velmo::keyboard {

// Sample names stopped before a note starts; null for a polyphonic set. Shared, so that every voice or
// layer that plays a set cuts with the same names.
using StopSet = std::shared_ptr<const std::vector<std::string>>;

// How a set's stop set is made.
enum class Stop {
  None,      // polyphonic
  AllKeys,   // the thirteen samples its keys play (its la' is its own)
  BelowLa2,  // the twelve samples of do..sol' (its la' is borrowed from another set)
  Listed,    // the names given in the row
};

struct SetRow {
  int voice;               // the plain voice whose set this is
  std::string_view title;  // as the voice browser shows it
  std::string_view low;    // prefix of do..si ("" when every low key is listed)
  std::string_view upper;  // prefix of do'..sol' ("" when every upper key is listed)
  std::string_view la2;    // the sample of la'
  Stop stop;
  std::vector<std::pair<int, std::string_view>> exceptions = {};  // key code, sample
  std::vector<std::string_view> listedStop = {};                  // for Stop::Listed
};

struct SampleSet {
  std::array<std::string, kKeyCount> samples;  // in key order
  std::array<StopSet, kKeyCount> stops;        // the stop set each key's note runs first
  const std::string& sampleFor(int code) const;
  const StopSet& stopFor(int code) const;
};

// Builds a set from its row. Aborts on a row that leaves a key without a sample or names a code that is
// not a white key: the rows are data written once, and a hole in them must not reach a player.
SampleSet makeSet(const SetRow& row);

// The set with the given keys changed (a layer that plays a set with an exception of its own).
SampleSet withExceptions(SampleSet set, const std::vector<std::pair<int, std::string_view>>& exceptions);

}  // namespace velmo::keyboard
