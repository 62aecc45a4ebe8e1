/*
 * Runs the bank switches, whose instances change kind in place according to one table of forms.
 * The row a kind is registered with is its index in that table, so a switch reads its own tab,
 * position, bank and state from there. A press on a selected form touches just the glow, a hint or
 * the bank picture. A press on an unselected form stops the sound, idles the other banks of its
 * tab, moves the lamp, sets the shared abank and ends by turning into the selected form.
 */
#include "rhythm/banks/bank_switches.hpp"

#include <string>

#include "app/ad_points.hpp"
#include "rhythm/banks/bank_names.hpp"
#include "rhythm/banks/right_glow.hpp"
#include "rhythm/banks/section_reset.hpp"
#include "rhythm/banks/variation_buttons.hpp"
#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm::banks {
namespace {

constexpr int kClickPriority = 1;
constexpr int kBankD = 4;
constexpr double kSwitchDepth = -10;

// Keep at most one row for each tab, position and state, since switchForm returns the first match.
// The last two rows have bank 0 and no selected twin.
constexpr SwitchForm kForms[] = {
    {"bankA_kapali", Tab::A, 1, 1, false},  {"bankA_acik", Tab::A, 1, 1, true},
    {"bankB_kapali", Tab::A, 2, 2, false},  {"bankB_acik", Tab::A, 2, 2, true},
    {"bankC_kapali", Tab::A, 3, 3, false},  {"bankC_acik", Tab::A, 3, 3, true},
    {"bankD_kapali", Tab::A, 4, 4, false},  {"bankD_acik", Tab::A, 4, 4, true},
    {"bankE_kapali", Tab::A, 5, 5, false},  {"bankE_acik", Tab::A, 5, 5, true},
    {"bbanka_kapali", Tab::B, 1, 6, false}, {"bbanka", Tab::B, 1, 6, true},
    {"bbankb", Tab::B, 2, 7, false},        {"bbankb_acik", Tab::B, 2, 7, true},
    {"bbankc", Tab::B, 3, 8, false},        {"bbankc_acik", Tab::B, 3, 8, true},
    {"bbankd", Tab::B, 4, 0, false},        {"bbanke", Tab::B, 5, 0, false},
};

// What the selected form of banks 7 and 8 puts on the bank picture, at its press and at the
// press that selects it.
const char* classicBankPicture(int bank) {
  if (bank == 7) return "bloadbbenak";
  if (bank == 8) return "bank_f_si";
  return nullptr;
}

// Every selected form of `tab` but `except` back to its unselected form, no creation step.
void unselectOthers(core::World& world, Tab tab, const SwitchForm& except) {
  for (const SwitchForm& f : kForms) {
    if (f.tab != tab || !f.selected || &f == &except) continue;
    // Never null here: each selected row of the table has an unselected row at the same tab and
    // position. A new selected row needs one too.
    const SwitchForm* off = switchForm(tab, f.position, false);
    for (core::Instance* i : world.all(f.kind)) world.changeKind(*i, off->kind, false);
  }
}

}  // namespace

std::span<const SwitchForm> switchForms() {
  return kForms;
}

const SwitchForm* switchForm(Tab tab, int position, bool selected) {
  for (const SwitchForm& f : kForms)
    if (f.tab == tab && f.position == position && f.selected == selected) return &f;
  return nullptr;
}

const SwitchForm& BankSwitch::form() const {
  return kForms[static_cast<std::size_t>(row())];
}

// Only the selected forms of banks A and B have a creation step: the click, and bank A's selects it.
void BankSwitch::onCreate() {
  const SwitchForm& f = form();
  // Banks C, D and E and the tab-B forms leave here, so they are selected without a click.
  if (!f.selected || f.tab != Tab::A || f.bank > 2) return;
  sound().play(kClick, kClickPriority, false, audio::GainGroup::Notes);
  if (f.bank == 1) g().abank = 1;
}

void BankSwitch::onPress(const core::PointerEvent&) {
  const SwitchForm& f = form();
  if (f.selected)
    pressSelected();
  else if (f.bank == 0)
    return;  // an empty tab-B position
  else if (f.tab == Tab::A)
    pressUnselectedTabA();
  else
    pressUnselectedTabB();
}

void BankSwitch::pressSelected() {
  const SwitchForm& f = form();
  core::World& w = world();
  if (f.tab == Tab::A) {
    // A selected switch of bank C, D or E does nothing when pressed.
    if (f.bank <= 2) setRightGlowByTheme(w, g().renk);
    return;
  }
  swapPicture(w, names::kGlowStrip, kRightGlow);
  if (f.bank == 6) w.destroyAll(kTourClassicHint);
  // Bank 6 has no picture of its own, so its press leaves the bank picture as it was.
  if (const char* shown = classicBankPicture(f.bank)) showPicture(w, names::kBankPicture, shown, 0, 1);
}

void BankSwitch::pressUnselectedTabA() {
  const SwitchForm& f = form();
  core::World& w = world();
  // Bank A is the one tab-A bank whose press passes no ad point.
  if (f.bank != 1) app::passAdPoint(w, services::AdKind::Interstitial);
  setRightGlowByTheme(w, g().renk);
  // The accent marks survive a change to bank D and go with the other four.
  if (f.bank != kBankD) w.destroyAll(names::kAccentMark);
  restDisplay(w);
  showBankLetter(w, f.position);
  sound().stopAll();
  showPicture(w, names::kStopButton, kRestingStopPicture, 0, 1);
  w.destroyAll(names::kPlayingLamp);
  // Choosing bank 3 idles banks 1, 2, 4 and 5; the classic banks are left alone.
  idlePlayers(w, switchIdles(f.bank));
  idleButtonPlayers(w);
  moveBankLamp(w, x, y);
  g().abank = f.bank;
  unselectOthers(w, Tab::A, f);
  // Last, after the sound stopped: the selected form's creation step clicks for banks A and B.
  w.changeKind(*this, switchForm(Tab::A, f.position, true)->kind, true);
}

void BankSwitch::pressUnselectedTabB() {
  const SwitchForm& f = form();
  core::World& w = world();
  swapPicture(w, names::kGlowStrip, kRightGlow);
  if (const char* shown = classicBankPicture(f.bank)) showPicture(w, names::kBankPicture, shown, 0, 1);
  // Of the classic banks only 6 activates the variation buttons; 7 and 8 idle them.
  if (f.bank == 6)
    activateVariationButtons(w);
  else
    idleVariationButtons(w);
  w.destroyAll(names::kPlayingLamp);
  idlePlayers(w, switchIdles(f.bank));
  idleButtonPlayers(w);
  w.destroyAll(names::kBankLamp);
  unselectOthers(w, Tab::B, f);
  w.create(names::kBankLamp, x, y);
  g().abank = f.bank;
  w.destroyAll(names::kAccentMark);
  restDisplay(w);
  showBankLetter(w, f.position);
  sound().stopAll();
  showPicture(w, names::kStopButton, kRestingStopPicture, 0, 1);
  setPicture(kSwitchFlash);
  // The selected form exists for positions 1 to 3, and onPress has already turned away the empty
  // positions 4 and 5, so the lookup cannot give null.
  w.changeKind(*this, switchForm(Tab::B, f.position, true)->kind, false);
}

void swapSwitchesTo(core::World& world, Tab tab) {
  for (const SwitchForm& f : kForms) {
    if (f.tab == tab) continue;
    // Both states of a position lead to the same target: going to tab B, bankC_kapali and
    // bankC_acik each become bbankc, while either form of position 1 becomes bbanka. The lookup
    // always succeeds because both tabs have a selected form at position 1 and unselected forms at
    // 2 to 5.
    const SwitchForm* to = switchForm(tab, f.position, f.position == 1);
    for (core::Instance* i : world.all(f.kind)) world.changeKind(*i, to->kind, false);
  }
}

void registerBankSwitches(core::KindRegistry& kinds) {
  int row = 0;
  // The row number must follow the table order from 0, because form() uses it as the index.
  for (const SwitchForm& f : kForms) kinds.add<BankSwitch>(f.kind, row++).picture(f.kind).depth(kSwitchDepth);
}

}  // namespace velmo::rhythm::banks
