/*
 * Copies saved values into the globals, then runs them through a table of thresholds, activating
 * the button kinds whose threshold is reached. Loading comes before the first pass because the
 * rules read the globals, not the files. A timer set at creation runs one more pass over the
 * leading rules, and nothing here sets it again.
 */
#include "shell/title_unlocker.hpp"

#include "shell/name_screen_names.hpp"

namespace velmo::shell {
namespace {

using Value = double app::Globals::*;

struct Load {
  const char* file;
  Value into;
};
// The order the unlocker reads them in.
constexpr Load kLoads[] = {
    {"basarim1.ini", &app::Globals::doom},         {"basarim2.ini", &app::Globals::alyazm},
    {"basarim3.ini", &app::Globals::kasa},         {"basarim4.ini", &app::Globals::fiday},
    {"basarim5.ini", &app::Globals::xxsen},        {"basarim6.ini", &app::Globals::kirec},
    {"kombokayit.ini", &app::Globals::fidaykombo}, {"basarim7.ini", &app::Globals::mis},
    {"hards.ini", &app::Globals::zorpuan},         {"orgfan.ini", &app::Globals::fanorg},
    {"benef.ini", &app::Globals::efsaneyim},       {"ranklar.ini", &app::Globals::rank},
};

struct Rule {
  Value value;
  double atLeast;
  const char* shows;
};
// The order matters: the repeat covers the first kRepeatedRules entries, so the rank rules must
// stay last. They add up: a rank of 12 shows `kk` and `vv`, but not `pp`, which needs 15.
constexpr Rule kRules[] = {
    {&app::Globals::doom, 1, "gg"},       {&app::Globals::alyazm, 1, "oo"},
    {&app::Globals::kasa, 1, "ll"},       {&app::Globals::fiday, 1, "dd"},
    {&app::Globals::xxsen, 1, "rr"},      {&app::Globals::kirec, 1, "ee"},
    {&app::Globals::mis, 1, "mm"},        {&app::Globals::fidaykombo, 1, "hh"},
    {&app::Globals::zorpuan, 300, "uu"},  {&app::Globals::fanorg, 10, "yy"},
    {&app::Globals::efsaneyim, 10, "nn"}, {&app::Globals::rank, 5, "kk"},
    {&app::Globals::rank, 10, "vv"},      {&app::Globals::rank, 15, "pp"},
    {&app::Globals::rank, 20, "tt"},      {&app::Globals::rank, 25, "ii"},
    {&app::Globals::rank, 50, "jj"},
};
constexpr int kAllRules = static_cast<int>(std::size(kRules));
constexpr int kRepeatedRules = 11;
constexpr int kRepeatAfter = 5;

}  // namespace

void TitleUnlocker::onCreate() {
  setTimer(0, kRepeatAfter);
  for (const Load& load : kLoads) g().*load.into = settings().readReal(load.file, kScoreSection, kScoreKey);
  apply(kAllRules);
}

void TitleUnlocker::onTimer(int) {
  apply(kRepeatedRules);
}

// Activates and never hides: a rule that fails leaves its button as it stands, in both passes.
void TitleUnlocker::apply(int rules) {
  for (int r = 0; r < rules; ++r) {
    const Rule& rule = kRules[r];
    if (g().*rule.value >= rule.atLeast) world().activateAll(rule.shows);
  }
}

void registerTitleUnlocker(core::KindRegistry& kinds) {
  kinds.add<TitleUnlocker>("kilit_ac");
}

}  // namespace velmo::shell
