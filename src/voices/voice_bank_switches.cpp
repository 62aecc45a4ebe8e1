#include "voices/voice_bank_switches.hpp"

#include <algorithm>
#include <string>

#include "app/ad_points.hpp"
#include "app/keyboard_displays.hpp"
#include "app/language.hpp"
#include "app/theme_index.hpp"
#include "voices/voice_bank_slots.hpp"
#include "voices/voice_bank_strip.hpp"
#include "voices/voice_display.hpp"

namespace velmo::voices {
namespace {

// Behind the menu's drop-down, which opens over the switches and keeps its touches from them (it
// stands at depth 0); in front of the backgrounds and their decorations.
constexpr double kSwitchDepth = 1;
constexpr double kOpenBankLightDepth = 0.5;

constexpr BankRow kBanks[] = {
    {1, "sesbank_a_kapali", "sesbank_a_acik", "ses_bank_Ba", "as_a", "a_bank_a", 5, true},
    {2, "sesbank_b_kapali", "sesbank_b_acik", "ses_bank_Bb", "as_b", "a_bank_b", 9, false},
    {3, "sesbank_c_kapali", "sesbank_c_acik", "ses_bank_Bc", "as_c", "a_bank_c", 1, true},
    {4, "sesbank_d_kapali", "ses_bank_d_acik", "ses_bank_Bd", "as_d", "a_bank_d", 1, false},
    {5, "sesbank_e_kapali", "ses_bank_e_acik", "ses_bank_Be", "as_e", "a_bank_e", 1, false},
};

// The left glow by colour theme; themes 8..12 leave the strip as it is.
struct Glow {
  const char* picture;
  int tint;
};
constexpr Glow kLeftGlow[] = {
    {"sol_neon", gfx::kWhite},  {"sol_neon", gfx::kWhite},  {"sol_neon", 0x00FF00},
    {"eski_sol", gfx::kWhite},  {"tahta_sol", gfx::kWhite}, {"oc_sol", gfx::kWhite},
    {"gumus_sol", gfx::kWhite}, {"altin_sol", gfx::kWhite},
};

void showFromFirstFrame(core::Instance& i, const char* picture) {
  i.setPicture(picture);
  i.frame = 0;
  i.frameSpeed = 1;
}

// The bank's caption in the language `dil`: its own picture in Turkish, the "_ing" and "_ar" forms.
std::string bankCaption(const BankRow& b, double dil) {
  const std::string turkish = b.bankPicture, english = turkish + "_ing", arabic = turkish + "_ar";
  return std::string(app::byLanguage(dil, turkish, english, arabic));
}

// Glow, blank information display, bank picture: what every step of a switch starts with.
void showBankDisplays(core::World& world, const BankRow& b, double renk, double dil) {
  if (auto theme = app::themeRow(renk, std::size(kLeftGlow)))
    for (core::Instance* neon : world.all(app::kNeonDisplay)) {
      neon->setPicture(kLeftGlow[*theme].picture);
      neon->blend = blendOf(kLeftGlow[*theme].tint);
    }
  for (core::Instance* d : world.all(app::kBankInfoDisplay)) d->setPicture(app::kBlankDisplayPicture);
  for (core::Instance* d : world.all(app::kVoiceBankDisplay)) d->setPicture(bankCaption(b, dil));
}

// The strip, the voice display, the ten places and the default slot with its light and voice.
void applyBank(core::World& world, app::Globals& g, const BankRow& b) {
  for (core::Instance* strip : world.all(kBankStrip)) showFromFirstFrame(*strip, b.strip);
  const SlotRow& def = slotAt(b.bank, b.defaultPlace);
  for (core::Instance* display : world.all(kVoiceDisplay)) showFromFirstFrame(*display, def.picture);
  for (int place = 1; place <= kBankPlaces; ++place) {
    const char* into = slotAt(b.bank, place).kind;
    for (int other = 1; other <= kBankCount; ++other) {
      if (other == b.bank) continue;
      for (core::Instance* slot : world.all(slotAt(other, place).kind)) world.changeKind(*slot, into, false);
    }
  }
  world.destroyAll(kSlotLight);
  for (core::Instance* slot : world.all(def.kind)) {
    world.create(kSlotLight, slot->x, slot->y);
    g.nota = def.voice;
    showFromFirstFrame(*slot, kSlotLit);
  }
}

}  // namespace

std::span<const BankRow> bankTable() {
  return kBanks;
}

const BankRow& BankSwitch::bank() const {
  return kBanks[static_cast<std::size_t>(row() / 2)];
}

bool BankSwitch::isOpen() const {
  return row() % 2 == 1;
}

void BankSwitch::onCreate() {
  if (isKind("sesbank_a_acik")) world().create(kOpenBankLight, x, y);
}

void BankSwitch::adCall(int pointer) {
  if (std::ranges::find(adCalledBy_, pointer) != adCalledBy_.end()) return;
  for (const BankRow& b : kBanks)
    for (const char* kind : {b.closed, b.open})
      for (core::Instance* i : world().all(kind)) static_cast<BankSwitch*>(i)->adCalledBy_.push_back(pointer);
  app::passAdPoint(context(), services(), services::AdKind::Interstitial);
}

void BankSwitch::onPress(const core::PointerEvent& e) {
  if (isOpen()) return;
  const BankRow& b = bank();
  showBankDisplays(world(), b, g().renk, g().dil);
  adCall(e.pointer);
  applyBank(world(), g(), b);
  for (core::Instance* plate : world().all(kBankPlate)) showFromFirstFrame(*plate, b.letter);
  world().destroyAll(kOpenBankLight);
  world().create(kOpenBankLight, x, y);
  g().sesbank = b.bank;
  for (const BankRow& other : kBanks)
    if (other.bank != b.bank)
      for (core::Instance* i : world().all(other.open)) world().changeKind(*i, other.closed, false);
  world().changeKind(*this, b.open, false);
}

void BankSwitch::onHeld(const core::PointerEvent& e) {
  const BankRow& b = bank();
  showBankDisplays(world(), b, g().renk, g().dil);
  if (isOpen()) return;
  if (b.adWhileHeld) adCall(e.pointer);
  applyBank(world(), g(), b);
}

void BankSwitch::onStep() {
  // A touch that has lifted may call again with its next press.
  std::erase_if(adCalledBy_, [this](int pointer) {
    const input::Pointer* p = world().pointers().find(pointer);
    return !p || !p->down;
  });
}

void registerVoiceBankSwitches(core::KindRegistry& kinds) {
  int index = 0;
  for (const BankRow& b : kBanks) {
    kinds.add<BankSwitch>(b.closed, index++).picture(b.closed).depth(kSwitchDepth);
    kinds.add<BankSwitch>(b.open, index++).picture(b.open).depth(kSwitchDepth);
  }
  kinds.add<app::Object>(kOpenBankLight).picture(kOpenBankLight).depth(kOpenBankLightDepth);
}

}  // namespace velmo::voices
