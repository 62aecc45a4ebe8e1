#include "favourites/favourite_pad.hpp"

#include "app/favourite_slots.hpp"
#include "favourites/favourite_ids.hpp"
#include "favourites/pad_marks.hpp"

namespace velmo::favourites {
namespace {

constexpr PadRow kPads[] = {
    {"dpad1", 1, 30, 66, "pembe_ses", "Alla"},     {"dpad2", 2, 34, 70, "pembe_ses2", "isliko1"},
    {"dpad3", 3, 38, 74, "pembe_ses3", "isliko2"}, {"dpad4", 4, 42, 78, "pembe_ses4", "zilgit1"},
    {"dpad5", 5, 46, 82, "pembe_ses", "zillers"},  {"dpad6", 6, 50, 86, "pembe_ses6", "heyheyhey"},
    {"dpad7", 7, 54, 90, "pembe_ses7", "ohhh"},    {"dpad8", 8, 58, 94, "pembe_ses8", "teytey"},
    {"dpad9", 9, 62, 98, "pembe_ses9", "crash1"},
};

constexpr int kTapPriority = 1;
constexpr int kHitPriority = 0;
constexpr double kLabelRise = 10;
constexpr const char* kVoiceDisplay = "o_ekran_ses";
// The pads lie under the menu's drop-down: just behind the controls' depth, so that the drop-down's
// backdrop, which keeps the touches on it from what lies behind, keeps them from the pads too.
constexpr double kPadDepth = 1;

}  // namespace

const PadRow& FavouritePad::pad() const {
  return kPads[static_cast<std::size_t>(row())];
}

double FavouritePad::slotValue() const {
  return app::favouriteSlot(g(), pad().slot);
}

void FavouritePad::onCreate() {
  setTimer(0, pad().firstFlash);
  setTimer(1, pad().secondFlash);
  yazilari_ac = 0;
  if (pad().slot == 1) app::loadFavouriteSlots(context(), services().settings);
}

void FavouritePad::onTimer(int index) {
  world().create(kPadFlash, x, y);
  if (index == 1) yazilari_ac = 1;
}

void FavouritePad::onStep() {
  if (!labelsOn()) return;
  if (const char* p = classPictureOf(slotValue(), {kRhythmPadPicture, pad().pinkPicture, kKitHitPadPicture}))
    setPicture(p);
}

void FavouritePad::onPress(const core::PointerEvent&) {
  core::World& w = world();
  w.create(kPadFlash, x, y);
  sound().stop(pad().tapSound);
  sound().play(pad().tapSound, kTapPriority, false, audio::GainGroup::Rhythm);
  // The marker follows the picture the pad shows, not the slot: none before the labels are on.
  if (picture == w.pictures().find(pad().pinkPicture)) {
    sound().stop(pad().tapSound);
    moveMarker(w, kPinkMarker, x, y);
  }
  if (picture == w.pictures().find(kRhythmPadPicture)) {
    sound().stop(pad().tapSound);
    moveMarker(w, kBlueMarker, x, y);
  }
  runAction(slotValue());
}

void FavouritePad::runAction(double value) {
  core::World& w = world();
  switch (idKindOf(value)) {
    case IdKind::Rhythm:
      w.create(rhythmStarterOf(value), x, y);
      break;
    case IdKind::Voice: {
      const VoiceChoice* choice = voiceChoiceOf(value);
      g().nota = choice->voice;
      for (core::Instance* display : w.all(kVoiceDisplay)) display->setPicture(choice->picture);
      break;
    }
    case IdKind::KitHit: {
      const char* hit = kitHitOf(value);
      sound().stop(pad().tapSound);
      sound().stop(hit);
      sound().play(hit, kHitPriority, false, audio::GainGroup::Rhythm);
      break;
    }
    case IdKind::None:
      break;
  }
}

void FavouritePad::onDrawOverlay(gfx::Canvas& canvas) {
  // Nor over the menu's drop-down: the labels are texts of the layer above every picture.
  if (!labelsOn() || g().kapatbunu != 0) return;
  const double value = slotValue();
  const char* code = padCodeOf(value);
  if (!code) return;
  canvas.setFont("pad_font");
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  canvas.setColour(labelColourOf(value));
  canvas.text(x, y - kLabelRise, code);
}

void registerFavouritePads(core::KindRegistry& kinds) {
  int row = 0;
  for (const PadRow& p : kPads)
    kinds.add<FavouritePad>(p.kind, row++).picture(kRestingPadPicture).depth(kPadDepth);
}

}  // namespace velmo::favourites
