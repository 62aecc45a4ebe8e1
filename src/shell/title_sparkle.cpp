/*
 * Settles the sparkle's look once, at creation; with no step handler here, a later change of
 * `isim` leaves the chosen picture alone.
 */
#include "shell/title_sparkle.hpp"

#include "shell/name_screen_names.hpp"
#include "shell/title_table.hpp"

namespace velmo::shell {

void TitleSparkle::onCreate() {
  frameSpeed = random().choose({0.8, 0.5, 0.3});
  alpha = random().choose({0.8, 0.5, 0.3});
  if (isCountryTitle(g().isim)) setPicture("kalpler");
}

void registerTitleSparkle(core::KindRegistry& kinds) {
  kinds.add<TitleSparkle>(kSparkle).picture("isilti").depth(-25);
}

}  // namespace velmo::shell
