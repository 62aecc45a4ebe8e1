/*
 * Turns a pattern's text into a RhythmPattern, one line at a time, and stops at the first fault.
 * Setting lines fill the pattern's numbers, a track line adds a track, and cells lines extend a
 * track already declared. Checks that need the whole pattern wait until the text ends, because
 * meter, tempo, steps and bars may stand anywhere. Faults travel up as text, with an empty string
 * meaning success, and readRhythmPattern puts the path and line number in front.
 */
#include "support/rhythm_pattern.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "support/audio_buffer.hpp"

namespace velmo::bake {

namespace {

constexpr int kMetres[] = {2, 4, 8, 16};

// The number must fill the whole text: from_chars stops at the first character it can't use, so
// "4x" is caught by the end test and an empty text by the error code.
bool parseInt(const std::string& text, int& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

int cellVelocity(char cell) {
  // Adding 4 before dividing by 9 rounds to the nearest velocity: '1' gives 131 / 9 = 14, '5'
  // gives 639 / 9 = 71 and '9' gives 127.
  return (127 * (cell - '0') + 4) / 9;
}

// Appends a line of cells to the track. Why it is wrong, or empty.
std::string addCells(RhythmTrack& track, const std::string& cells, std::size_t& filled) {
  for (char cell : cells) {
    if (cell == '|' || cell == ' ' || cell == '\t') continue;
    if (cell >= '1' && cell <= '9') {
      track.hits.push_back({filled, 1, cellVelocity(cell)});
    } else if (cell == '-') {
      // A hold must start exactly where the last hit ends. In "9-.-" the hit covers cells 0 and 1,
      // so the final '-' at cell 3 is refused. Hits and the count outlive the line, so a hold may
      // carry on into the track's next cells line.
      if (track.hits.empty() || track.hits.back().cell + track.hits.back().length != filled)
        return "'-' holds nothing";
      ++track.hits.back().length;
    } else if (cell != '.') {
      return std::string("unknown cell '") + cell + "'";
    }
    ++filled;
  }
  return {};
}

std::string parse(std::istream& in, RhythmPattern& pattern, int& lineNumber) {
  // Cells read so far for each track, under the same index as pattern.tracks. The pattern must
  // therefore arrive without tracks.
  std::vector<std::size_t> filled;
  std::string line;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string key;
    if (!(words >> key)) continue;
    if (key == "meter") {
      std::string meter;
      words >> meter;
      auto slash = meter.find('/');
      if (slash == std::string::npos || !parseInt(meter.substr(0, slash), pattern.beatsPerBar) ||
          !parseInt(meter.substr(slash + 1), pattern.beatUnit) || pattern.beatsPerBar < 1 ||
          pattern.beatsPerBar > 32 ||
          std::find(std::begin(kMetres), std::end(kMetres), pattern.beatUnit) == std::end(kMetres))
        return "bad meter '" + meter + "'";
    } else if (key == "tempo" || key == "steps" || key == "bars") {
      std::string value;
      words >> value;
      int number = 0;
      // The lower bound keeps tempo and steps from being zero divisors later. The upper one keeps
      // the cell count within int: 1000 bars of 32 beats of 1000 steps is 32 million.
      if (!parseInt(value, number) || number < 1 || number > 1000) return "bad " + key + " '" + value + "'";
      (key == "tempo" ? pattern.tempo : key == "steps" ? pattern.stepsPerBeat : pattern.bars) = number;
    } else if (key == "track") {
      RhythmTrack track;
      if (!(words >> track.name >> track.source)) return "a track needs a name and a source";
      std::string notes;
      if (words >> notes) {
        std::istringstream list(notes);
        std::string note;
        while (std::getline(list, note, ',')) {
          auto pitch = parseNoteName(note);
          if (!pitch) return "bad note '" + note + "'";
          track.notes.push_back(*pitch);
        }
      }
      bool drum = track.source.rfind("drum:", 0) == 0 || track.source.rfind("avl:", 0) == 0 ||
                  track.source.rfind("modal:", 0) == 0;
      // Refuses both mismatches: a drum source with notes, and any other source without them.
      if (drum != track.notes.empty()) return "track '" + track.name + "': notes go with gm sources only";
      for (const auto& other : pattern.tracks)
        if (other.name == track.name) return "track '" + track.name + "' twice";
      pattern.tracks.push_back(std::move(track));
      filled.push_back(0);
    } else if (key == "cells") {
      std::string name;
      words >> name;
      std::size_t index = 0;
      while (index < pattern.tracks.size() && pattern.tracks[index].name != name) ++index;
      if (index == pattern.tracks.size()) return "cells for unknown track '" + name + "'";
      std::string rest;
      std::getline(words, rest);
      std::string why = addCells(pattern.tracks[index], rest, filled[index]);
      if (!why.empty()) return why;
    } else {
      return "unknown line '" + key + "'";
    }
  }
  // beatFrames divides integers, so a remainder would be lost and the loop would drift from its
  // tempo. At 48 kHz, tempo 240 gives 2880000 / 240 = 12000 frames, while 130 leaves a remainder
  // and is refused.
  if (60 * kSampleRate % pattern.tempo != 0)
    return "tempo " + std::to_string(pattern.tempo) + " gives no whole number of samples per beat";
  if (pattern.beatFrames() % static_cast<std::size_t>(pattern.stepsPerBeat) != 0)
    return "the beat's samples do not divide into " + std::to_string(pattern.stepsPerBeat) + " steps";
  if (pattern.tracks.empty()) return "no tracks";
  for (std::size_t i = 0; i < pattern.tracks.size(); ++i)
    if (filled[i] != pattern.cells())
      return "track '" + pattern.tracks[i].name + "' has " + std::to_string(filled[i]) + " cells, the loop " +
             std::to_string(pattern.cells());
  return {};
}

}  // namespace

std::size_t RhythmPattern::beatFrames() const {
  return static_cast<std::size_t>(60 * kSampleRate / tempo);
}

bool readRhythmPattern(const std::string& path, RhythmPattern& pattern, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    if (error) *error = path + ": cannot open";
    return false;
  }
  int lineNumber = 0;
  std::string why = parse(in, pattern, lineNumber);
  // For the checks made after reading, the number is that of the last line. A failed read leaves
  // in the pattern whatever was parsed before the fault.
  if (!why.empty()) {
    if (error) *error = path + ":" + std::to_string(lineNumber) + ": " + why;
    return false;
  }
  return true;
}

}  // namespace velmo::bake
