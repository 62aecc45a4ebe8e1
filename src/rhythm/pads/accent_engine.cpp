/*
 * Turns two key codes into drum hits, accent sounds and flashes by polling the keys in each
 * object's step. The set number in g().atak chooses the accent row and is read at the moment of
 * the hit, so a change of set counts from the next press. One kind plays drum hits with accents;
 * the other two make flashes, and one of these also plays the accents of both codes.
 */
#include "rhythm/pads/accent_engine.hpp"

#include "app/context.hpp"
#include "rhythm/pads/accent_flashes.hpp"
#include "rhythm/pads/accent_table.hpp"

namespace velmo::rhythm {
namespace {

constexpr int kShotPriority = 1;

void playPick(app::Object& self, const SoundPick& pick) {
  const std::size_t n = pick.size();
  // Without this an empty pick would ask for a random number up to -1; with four sounds the bound
  // is 3, the last index.
  if (n == 0) return;
  const auto k = static_cast<std::size_t>(self.random().integer(static_cast<int>(n) - 1));
  self.sound().play(pick.sounds[k], kShotPriority, false, audio::GainGroup::Rhythm);
}

// What the accent table adds to each pad under the current set; `repeating` is the flash kind's
// variant, whose left pad gives one fixed sound under sets 5 and 6.
void leftAccent(app::Object& self, double set, bool repeating) {
  if (repeating && set == 5) {
    self.sound().play("zillers", kShotPriority, false, audio::GainGroup::Rhythm);
    return;
  }
  if (repeating && set == 6) {
    self.sound().play("dav_i_fa", kShotPriority, false, audio::GainGroup::Rhythm);
    return;
  }
  if (const AccentRow* row = accentRow(set)) playPick(self, row->left);
}

void rightAccent(app::Object& self, double set) {
  const AccentRow* row = accentRow(set);
  if (!row) return;
  if (row->rightRestartsLongLoop) {
    // Stopped first so that a second hit restarts the loop and does not add another copy.
    self.sound().stop(kLongLoop);
    self.sound().play(kLongLoop, kShotPriority, true, audio::GainGroup::Rhythm);
    return;
  }
  playPick(self, row->right);
}

class AccentEngine : public app::Object {
 public:
  using app::Object::g;
  // A new engine drops the set chosen before it.
  void onCreate() override { g().atak = 0; }
  void onStep() override {
    const bool left = keys().pressed(kLeftAccentCode);
    const bool right = keys().pressed(kRightAccentCode);
    // When both codes arrive in one step, both drum hits come before either accent.
    if (left) playPick(*this, kLeftDrumHits);
    if (right) playPick(*this, kRightDrumHits);
    if (left) leftAccent(*this, g().atak, false);
    if (right) rightAccent(*this, g().atak);
  }
};

class RepeatingLeftAccent : public app::Object {
 public:
  void onStep() override {
    if (keys().pressed(kLeftAccentCode)) world().create(kAccentFlashKind, x, y);
    // The accent step's steps 3 and 4, without the drum hits.
    if (keys().pressed(kLeftAccentCode)) leftAccent(*this, g().atak, true);
    if (keys().pressed(kRightAccentCode)) rightAccent(*this, g().atak);
  }
};

class RepeatingRightAccent : public app::Object {
 public:
  void onStep() override {
    // Makes objects only: the accent sound for this code comes from RepeatingLeftAccent.
    if (!keys().pressed(kRightAccentCode)) return;
    world().create(kAccentFlashKind, x, y);
    if (g().atak == 3) world().create(kAccentMarkKind, x, y);
  }
};

}  // namespace

void registerAccentEngine(core::KindRegistry& kinds) {
  kinds.add<AccentEngine>("ataklar_cal").visible(false);
  kinds.add<RepeatingLeftAccent>("ritim_atak1").picture("atak_isik");
  kinds.add<RepeatingRightAccent>("ritim_atak2").picture("atak_isik");
}

}  // namespace velmo::rhythm
