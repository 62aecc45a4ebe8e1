/*
 * Starts a player away from the style buttons, directly by kind name or through a starter object
 * that exists only for its creation step. Sound stops and old players go before the new one is
 * created, since its creation step starts the loop at once. The detached mark is what later makes
 * idle() remove it.
 */
#include "rhythm/players/start_protocol.hpp"

#include "rhythm/controls/idling.hpp"
#include "rhythm/players/rhythm_form.hpp"

namespace velmo::rhythm {
namespace {

class FavouriteRhythmStarter : public app::Object {
 public:
  void onCreate() override {
    // Place and kind name are copied out before destroy(), so startRhythm needs nothing more from
    // this object.
    const double px = x, py = y;
    core::World& w = world();
    const std::string player = rhythmForms()[static_cast<std::size_t>(row())].kind;
    destroy();
    startRhythm(w, player, px, py);
  }
};

}  // namespace

void startRhythm(core::World& world, std::string_view player, double x, double y) {
  // Checked before anything is stopped, so an unknown or non-player name leaves the running rhythm
  // alone.
  const Form* form = findForm(player);
  if (!form || form->type != FormType::Player) return;
  for (core::Instance* i : world.all(player))
    if (auto* existing = dynamic_cast<RhythmForm*>(i)) {
      if (existing->detached)
        existing->destroy();
      else
        existing->idle();
    }
  world.sound().stopAll();
  idleButtonPlayers(world);
  core::Instance* made = world.create(player, x, y + kDetachedDrop);
  auto* started = dynamic_cast<RhythmForm*>(made);
  if (!started) return;
  started->detached = true;
  started->g().kapkap = 1;
}

void startFavouriteRhythm(core::World& world, double favouriteId, double x, double y) {
  std::string_view player = playerForFavouriteId(favouriteId);
  if (!player.empty()) startRhythm(world, player, x, y);
}

void registerFavouriteRhythmStarters(core::KindRegistry& kinds) {
  int row = 0;
  for (const Form& f : rhythmForms()) {
    if (f.player && f.player->favouriteId != 0)
      kinds.add<FavouriteRhythmStarter>(kFavouriteStarterPrefix + std::to_string(f.player->favouriteId), row)
          .visible(false);
    // Skipped forms are counted too, so `ritim_baslat_1` carries row 10, the index of `aa_1`
    // behind the ten idle forms.
    ++row;
  }
}

}  // namespace velmo::rhythm
