#pragma once
// The 35 nickname titles as data: each title's button kind, its pictures in Turkish and in English (the
// Arabic screens show the English one), and how its button comes on screen. The nameplates show the
// same pictures, but for title 34, whose button picture only the keyboard-screen plate shares.

#include <optional>
#include <span>
#include <string_view>

#include "app/language.hpp"

namespace velmo::shell {

inline constexpr int kTitleCount = 35;
inline constexpr int kFirstCountry = 25, kLastCountry = 30;
inline constexpr int kFirstLevelTitle = 31;
inline constexpr int kMissionComplete = 34;

enum class TitleStart {
  Shown,   // on screen from the start (A, B, F, Z and the locked country forms)
  Earned,  // hides itself and waits for its unlock rule or level
  Never,   // hides itself and nothing ever shows it
};

struct Title {
  std::string_view button;   // the title button's kind (a country's unlocked form)
  std::string_view turkish;  // picture while `dil` is 0
  std::string_view english;  // picture for English and Arabic
  TitleStart start;
  bool fixedPicture;  // the button keeps one picture in every language (Z, the countries)
};

std::span<const Title> titles();

// The title an id names, or nothing for an id outside 0..34 or between whole numbers.
std::optional<int> titleIndex(double id);
// A saved nickname id as a screen may use it: an id that names no title reads as title 0.
double savedTitleOrFirst(double id);
bool isCountryTitle(double id);

// The nameplate picture of title `id` in language `dil`; nothing for an id that names no title.
// `keyboardPlate` gives title 34 its button's picture, as the keyboard-screen plate shows it.
std::optional<std::string_view> platePicture(double id, double dil, bool keyboardPlate = false);
// The picture a two-picture button shows in language `dil`.
inline std::string_view byLanguage(const Title& t, double dil) {
  return app::byLanguage(dil, t.turkish, t.english);
}

}  // namespace velmo::shell
