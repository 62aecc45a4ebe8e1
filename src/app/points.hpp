#pragma once
// Earning points: the one way a reward reaches the balance until the points module owns it. The
// balance is read from the points file before the first reward of a run, so a reward earned before
// anything else loaded it adds to the stored balance instead of writing over it.

#include "app/context.hpp"

namespace velmo::app {

inline constexpr double kMaxBalance = 9999;

// Adds `amount` to `vpara` (capped at 9999) and saves it in vmoney.ini, section "score", key "score2".
void earnPoints(Context& context, services::Settings& settings, double amount);

}  // namespace velmo::app
