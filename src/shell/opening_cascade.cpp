/*
 * Plays a splash from a table, one class running each row. A dormant element switches itself off
 * at creation and starts on its first activation; starting notes the frame and runs the actions of
 * age 0, and each later step runs those due and moves height and alpha. Actions wake or make
 * further elements, so the sequence lives in the table's names and ages.
 */
#include "shell/opening_cascade.hpp"

#include "platform/audio/sound.hpp"
#include "shell/shell_names.hpp"

namespace velmo::shell {
namespace {

using W = CascadeAction::What;
// The app logo appears this far left of the fourth box, at its height.
constexpr double kLogoOffset = -220;

// A box opens at 0.05 a frame, so in about 20 steps. From age 135 its height falls by 0.05 but its
// alpha by only 0.01: the height runs out first, with alpha still near 0.8.
constexpr CascadeRow kRows[] = {
    {"xo_kare_1",
     "xo_kare_1",
     false,
     0.05,
     135,
     0.01,
     0.05,
     10,
     {{{0, W::Play, kMakerJingle},
       {0, W::Play, kIntroTune},
       {10, W::Wake, "xo_kare_2"},
       {135, W::Play, kBalloonPop}}}},
    {"xo_kare_2",
     "xo_kare_2",
     true,
     0.05,
     135,
     0.01,
     0.05,
     10,
     {{{10, W::Wake, "xo_kare_3"}, {135, W::Play, kBalloonPop}}}},
    {"xo_kare_3",
     "xo_kare_3",
     true,
     0.05,
     135,
     0.01,
     0.05,
     10,
     {{{10, W::Wake, "xo_kare_4"}, {135, W::Play, kBalloonPop}}}},
    {"xo_kare_4",
     "xo_kare_4",
     true,
     0.05,
     135,
     0.01,
     0.05,
     10,
     {{{10, W::Make, "o_velmo_acil_logo", kLogoOffset},
       {30, W::Wake, "o_nota"},
       {135, W::Play, kBalloonPop}}}},
    {"o_velmo_acil_logo",
     "velmo_acil_logo",
     false,
     0.05,
     140,
     0.01,
     0.1,
     9,
     {{{5, W::Wake, "o_2024"}, {20, W::Wake, "o_10_yil"}}}},
    {"o_2024", "yil_2024", true, 0.05, 100, 0.1, 0.2, 9, {}},
    {"o_10_yil", "on_yil", true, 0.05, 140, 0.1, 0.2, 9, {{{10, W::Wake, "o_10_yil_yazi"}}}},
    {"o_10_yil_yazi", "on_yil_yazi", true, 0.05, 140, 0.1, 0.2, 9, {}},
    {"o_nota",
     "nota_paneli",
     true,
     0.2,
     60,
     0.1,
     0.2,
     10,
     {{{10, W::Wake, "o_ix1"}, {10, W::Play, kCymbals}}}},
    {"o_qorvit_kucuk_logo", "qorvit_kucuk_logo", false, 0.05, 220, 0.1, 0.2, 9, {}},
};

}  // namespace

std::span<const CascadeRow> cascadeRows() {
  return kRows;
}

const CascadeRow& CascadeElement::spec() const {
  return kRows[row()];
}

void CascadeElement::onCreate() {
  xscale = 1;
  yscale = 0;
  phase_ = 0;
  // -1 means not started; it is set before the deactivation so that the later wake starts the
  // count.
  start_ = -1;
  if (spec().dormant)
    world().deactivate(*this);
  else
    start();
}

void CascadeElement::onActivate() {
  if (start_ < 0) start();
}

void CascadeElement::start() {
  start_ = world().frameNumber();
  act(0);
}

// Ages are matched by equality, so this must run once per frame: a skipped age loses its actions,
// a repeated one runs them twice.
void CascadeElement::act(int age) {
  const CascadeRow& r = spec();
  if (age == r.foldAt) phase_ = 1;
  for (const CascadeAction& a : r.actions) {
    if (a.what == W::None || a.at != age) continue;
    if (a.what == W::Play) sound().play(a.name, 0, false, audio::GainGroup::Notes);
    if (a.what == W::Wake) world().activateAll(a.name);
    if (a.what == W::Make) world().create(a.name, x + a.dx, y);
  }
}

void CascadeElement::onStep() {
  auto age = static_cast<int>(world().frameNumber() - start_);
  // start() has already run age 0; without this a step in the same frame would run it again.
  if (start_ < 0 || age <= 0) return;
  act(age);
  const CascadeRow& r = spec();
  if (phase_ == 0) yscale += r.unfoldStep;
  // Clamped between unfolding and folding, so the fold begins from exactly full height.
  if (yscale > 1) xscale = yscale = 1;
  if (yscale < 0) xscale = yscale = 0;
  if (phase_ == 1) {
    alpha -= r.foldAlpha;
    yscale -= r.foldHeight;
  }
}

void CascadeElement::onDraw(gfx::Canvas& canvas) {
  if (xscale > 0 && yscale > 0) drawSelf(canvas);
}

void registerCascade(core::KindRegistry& kinds) {
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
    kinds.add<CascadeElement>(kRows[i].kind, i).picture(kRows[i].picture).depth(kRows[i].depth);
}

}  // namespace velmo::shell
