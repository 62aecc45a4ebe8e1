/*
 * Loads, switches and saves the interface language, which both buttons share through the global
 * `dil`. Each button reads the saved language at creation, picks its picture from `dil` every
 * frame, and on release writes the new value to the global and to the file. The three-way button
 * keeps its position in a second file, because its cycling order differs from the numbering of the
 * languages.
 */
#include "shell/language_buttons.hpp"

#include "shell/saved_values.hpp"

namespace velmo::shell {
namespace {

constexpr double kTurkish = 0, kEnglish = 1, kArabic = 2;
constexpr double kButtonDepth = -60;

// The value is compared, not rounded: a saved 1 or 2 is kept, while 3 or 1.5 gives Turkish.
double loadLanguage(const services::Services& s) {
  double dil = loadSaved(s, kLanguageFile);
  return dil == kEnglish || dil == kArabic ? dil : kTurkish;
}

void saveLanguage(const services::Services& s, double dil) {
  saveValue(s, kLanguageFile, dil);
}

int languageIndex(double dil) {
  return dil == kEnglish ? 1 : dil == kArabic ? 2 : 0;
}

}  // namespace

// The index is not checked here; the button's onCreate and the modulo in its onRelease keep it
// within 0..2.
double languageAtPosition(int position) {
  static constexpr double kByPosition[] = {kEnglish, kArabic, kTurkish};
  return kByPosition[position];
}

void ThreeWayLanguageButton::onCreate() {
  g().dil = loadLanguage(services());
  double saved = loadSaved(services(), kLanguagePositionFile);
  // A position file edited by hand can hold anything; only 0, 1 and 2 are positions.
  position_ = saved == 1 ? 1 : saved == 2 ? 2 : 0;
}

void ThreeWayLanguageButton::onStep() {
  static constexpr const char* kPictures[] = {"d_sec1", "d_sec2", "d_sec3"};
  setPicture(kPictures[languageIndex(g().dil)]);
}

void ThreeWayLanguageButton::onRelease(const core::PointerEvent&) {
  // Wraps after the last position: from 2 the next is (2 + 1) % 3 = 0, which sets English.
  position_ = (position_ + 1) % 3;
  g().dil = languageAtPosition(position_);
  saveLanguage(services(), g().dil);
  saveValue(services(), kLanguagePositionFile, position_);
}

void TwoWayLanguageButton::onCreate() {
  g().dil = loadLanguage(services());
}

void TwoWayLanguageButton::onStep() {
  setPicture(g().dil == kTurkish ? "ingilizce_icin" : "turkce_icin");
}

void TwoWayLanguageButton::onRelease(const core::PointerEvent&) {
  g().dil = g().dil == kTurkish ? kEnglish : kTurkish;
  saveLanguage(services(), g().dil);
}

void registerLanguageButtons(core::KindRegistry& kinds) {
  kinds.add<ThreeWayLanguageButton>("dil_sec_orgta").picture("d_sec1").depth(kButtonDepth);
  kinds.add<TwoWayLanguageButton>("dil_sec").picture("ingilizce_icin").depth(kButtonDepth);
}

}  // namespace velmo::shell
