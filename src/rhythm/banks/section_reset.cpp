/*
 * Supplies the shared steps that bring the display, lamp and indicator to a known state, and the
 * rules naming which banks a switch press or a held tab idles.
 */
#include "rhythm/banks/section_reset.hpp"

#include "rhythm/banks/bank_names.hpp"
#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm::banks {
namespace {

constexpr const char* kBankLetters[] = {"Ba", "Bb", "Bc", "Bd", "Be"};
constexpr int kTabABanks = 5;

}  // namespace

void restDisplay(core::World& world) {
  showPicture(world, names::kStyleDisplay, kRestingStylePicture, 0, 1);
  setFrameSpeed(world, names::kBeatLight, 0);
  setFrameSpeed(world, names::kDisc, 0);
}

void moveBankLamp(core::World& world, double x, double y) {
  world.destroyAll(names::kBankLamp);
  world.create(names::kBankLamp, x, y);
}

void showBankLetter(core::World& world, int position) {
  // Position 4 shows Bd; a position outside 1 to 5 leaves the indicator unchanged.
  if (position >= 1 && position <= 5) showPicture(world, kIndicator, kBankLetters[position - 1], 0, 1);
}

IdleRule switchIdles(int bank) {
  IdleRule rule{"bank switch", {}, false, false};
  const bool tabA = bank <= kTabABanks;
  // A bank is idled when it is on the same side of the 5/6 border as the pressed one but is not
  // that one: bank 7 marks 6 and 8. Index 0 stays false.
  for (int b = 1; b <= 8; ++b) rule.banks[b] = b != bank && (b <= kTabABanks) == tabA;
  return rule;
}

//                                        bank:  -      A     B     C     D     E     F     G     H
const IdleRule kTabAHeldIdles{
    "tab A held", {false, true, true, true, true, true, true, true, true}, false, false};
const IdleRule kTabBHeldIdles{
    "tab B held", {false, true, true, true, true, true, true, false, false}, false, false};

}  // namespace velmo::rhythm::banks
