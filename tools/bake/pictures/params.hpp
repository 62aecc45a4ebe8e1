#pragma once
// The parameters a style reads from its row: numbers, colours (literal or "$slot" from the row's
// palette) and texts. Every read is remembered, so a parameter no style reads is reported: a typo in
// a catalogue fails the bake instead of silently drawing the default.

#include <set>
#include <string>
#include <string_view>

#include "pictures/palette.hpp"
#include "pictures/picture_row.hpp"

namespace velmo::bake::pictures {

class Params {
 public:
  Params(const PictureRow& row, const Palette* palette) : row_(row), palette_(palette) {}

  double number(std::string_view key, double fallback);
  bool flag(std::string_view key) { return number(key, 0) != 0; }
  // `fallback` is itself a colour text, usually "$slot".
  Rgba colour(std::string_view key, std::string_view fallback);
  std::string text(std::string_view key, std::string_view fallback = {});

  // For a style that finds a value it cannot draw.
  void reject(std::string message) { note(std::move(message)); }

  // The first problem met (bad number, bad colour, unknown slot), or empty.
  const std::string& problem() const { return problem_; }
  // Keys given in the row that no read asked for.
  std::string unreadKeys() const;

 private:
  const std::string* find(std::string_view key);
  Rgba resolve(std::string_view key, std::string_view value);
  void note(std::string message) {
    if (problem_.empty()) problem_ = std::move(message);
  }

  const PictureRow& row_;
  const Palette* palette_;
  std::set<std::string, std::less<>> read_;
  std::string problem_;
};

}  // namespace velmo::bake::pictures
