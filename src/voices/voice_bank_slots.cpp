#include "voices/voice_bank_slots.hpp"

#include "app/keyboard_displays.hpp"
#include "voices/voice_display.hpp"

namespace velmo::voices {
namespace {

// Depth of the slots, in front of the bank strip behind them; the light in front of the slots.
constexpr double kSlotDepth = -8;
constexpr double kLightDepth = -9;

// The voice id is a constant of the kind, not worked out from bank and place (bank B holds 22 and 21
// at places 3 and 4, bank C 14 and 13 at 1 and 2), and a slot's picture need not be the browser's.
constexpr SlotRow kSlots[] = {
    {"s1", 1, 1, 1, "kavallo"},
    {"s2", 1, 2, 2, "meyyo"},
    {"s3", 1, 3, 3, "zurro"},
    {"s4", 1, 4, 4, "neyyo"},
    {"s5", 1, 5, 5, "elektoo"},
    {"s6", 1, 6, 6, "sazzo"},
    {"s7", 1, 7, 7, "konuno"},
    {"s8", 1, 8, 8, "kemcello"},
    {"s9", 1, 9, 9, "pianoss", false},
    {"s10", 1, 10, 10, "uddo"},
    {"s11", 2, 1, 11, "akerdnloo"},
    {"s12", 2, 2, 12, "macunsloo"},
    {"s13", 2, 3, 22, "kanun_tirreme"},
    {"s14", 2, 4, 21, "gitarlo"},
    {"s_15", 2, 5, 15, "yaylim"},
    {"s_16", 2, 6, 16, "organno"},
    {"s_17", 2, 7, 17, "klarnetto"},
    {"s_18", 2, 8, 18, "kenamlo"},
    {"s_19", 2, 9, 19, "ufleme_kavallo"},
    {"s_20", 2, 10, 20, "koro2"},
    {"s_21", 3, 1, 14, "tamburro"},
    {"s_22", 3, 2, 13, "kenamlo"},
    {"s_23", 3, 3, 23, "abdallo"},
    {"s_24", 3, 4, 24, "uddo"},
    {"s_25", 3, 5, 25, "drummlo"},
    {"s_26", 3, 6, 26, "k_arabeko"},
    {"s_27", 3, 7, 27, "k_turku"},
    {"s_28", 3, 8, 28, "k_tsm"},
    {"s_29", 3, 9, 29, "k_thm"},
    {"s_30", 3, 10, 30, "thm_2lo"},
    {"s_31", 4, 1, 31, "acikli"},
    {"s_32", 4, 2, 32, "orya"},
    {"s_33", 4, 3, 33, "halayto"},
    {"s_34", 4, 4, 34, "ory2"},
    {"s_35", 4, 5, 35, "thmm"},
    {"s_36", 4, 6, 36, "eski"},
    {"s_37", 4, 7, 37, "halkk"},
    {"s_38", 4, 8, 38, "uzunh"},
    {"s_39", 4, 9, 39, "koro2"},
    {"s_40", 4, 10, 40, "drumo"},
    {"s_41", 5, 1, 41, "elektoo"},
    {"s_42", 5, 2, 42, "zurro"},
    {"s_43", 5, 3, 43, "kenamlo"},
    {"s_44", 5, 4, 44, "konuno"},
    {"s_45", 5, 5, 45, "elektoo"},
    {"s_46", 5, 6, 46, "sazzo"},
    {"s_47", 5, 7, 47, "kenamlo"},
    {"s_48", 5, 8, 48, "korollo"},
    {"s_49", 5, 9, 49, "elektoo"},
    {"s_50", 5, 10, 50, "macunsloo"},
};
static_assert(std::size(kSlots) == kBankCount * kBankPlaces);

void blankBankDisplays(core::World& world) {
  app::blankGlowAndVoiceBank(world);
  for (core::Instance* d : world.all(app::kBankInfoDisplay)) d->setPicture(app::kBlankDisplayPicture);
}

}  // namespace

std::span<const SlotRow> slotTable() {
  return kSlots;
}

const SlotRow& slotAt(int bank, int place) {
  return kSlots[static_cast<std::size_t>((bank - 1) * kBankPlaces + place - 1)];
}

void rebuildSlotLight(core::World& world, double x, double y) {
  world.destroyAll(kSlotLight);
  world.create(kSlotLight, x, y);
}

void showLook(core::Instance& slot, const char* picture) {
  slot.setPicture(picture);
  slot.frame = 0;
  slot.frameSpeed = 1;
}

const SlotRow& VoiceBankSlot::slot() const {
  return kSlots[static_cast<std::size_t>(row())];
}

void VoiceBankSlot::onCreate() {
  // Only `s5` selects at its creation; a switch that turns a slot into `s5` skips this step. It selects
  // without the click: no keyboard screen starts with a button sound.
  if (!isKind("s5")) return;
  blankBankDisplays(world());
  rebuildSlotLight(world(), x, y);
  g().nota = 5;
  showLook(*this, kSlotLit);
}

void VoiceBankSlot::onPress(const core::PointerEvent&) {
  const SlotRow& s = slot();
  if (s.clearsDisplays) blankBankDisplays(world());
  for (core::Instance* display : world().all(kVoiceDisplay)) showLook(*display, s.picture);
  sound().play("dugme_ses", 1, false, audio::GainGroup::Notes);
  rebuildSlotLight(world(), x, y);
  for (int place = 1; place <= kBankPlaces; ++place) {
    const SlotRow& sibling = slotAt(s.bank, place);
    if (place == s.place) continue;
    for (core::Instance* other : world().all(sibling.kind)) showLook(*other, kSlotUnlit);
  }
  showLook(*this, kSlotLit);
  g().nota = s.voice;
}

void registerVoiceBankSlots(core::KindRegistry& kinds) {
  int index = 0;
  for (const SlotRow& s : kSlots)
    kinds.add<VoiceBankSlot>(s.kind, index++).picture(kSlotUnlit).depth(kSlotDepth);
  kinds.add<app::Object>(kSlotLight).picture("ses_isik").depth(kLightDepth);
}

}  // namespace velmo::voices
