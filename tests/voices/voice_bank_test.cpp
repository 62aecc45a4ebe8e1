// The voice bank panel on the keyboard screen: each bank's default voice and slot, the ten places
// re-typed in place, one ad call per touch, the slot presses, the strip's opening and the offline plate.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "screens/keyboard_screen.hpp"
#include "support/panel_world.hpp"
#include "voices/voice_bank_slots.hpp"
#include "voices/voice_bank_strip.hpp"
#include "voices/voice_bank_switches.hpp"

namespace velmo::testing {
namespace {

// Any log line with " ad interstitial " in it counts, whatever word follows, so a call that ends
// in "ad interstitial show" is counted like one that shows nothing. The log is cumulative: callers
// compare with the total so far.
int adCalls(const PanelWorld& w) {
  return static_cast<int>(std::ranges::count_if(
      w.log(), [](const std::string& l) { return l.find(" ad interstitial ") != std::string::npos; }));
}
// The click sound is not the bank's own: the rhythm bank switch plays it as well, so a test either
// knows the starting count or takes the difference around its own tap.
int clicks(const PanelWorld& w) {
  return static_cast<int>(std::ranges::count_if(
      w.log(), [](const std::string& l) { return l.find(" play dugme_ses ") != std::string::npos; }));
}
// The kinds standing at places 1..10, left to right.
std::vector<std::string> placeKinds(PanelWorld& w) {
  // Looks for the slot kinds of all banks, not just the open one. A slot left over from the
  // previous bank therefore shows up as an extra entry and breaks the comparison with bankKinds().
  // Sorting the pairs orders them by x first.
  std::vector<std::pair<double, std::string>> at;
  for (const voices::SlotRow& s : voices::slotTable())
    for (core::Instance* i : w.world().all(s.kind)) at.emplace_back(i->x, s.kind);
  std::ranges::sort(at);
  std::vector<std::string> out;
  for (auto& [x, kind] : at) out.push_back(kind);
  return out;
}
std::vector<std::string> bankKinds(int bank) {
  std::vector<std::string> out;
  // Places count from 1, while the returned vector counts from 0: place 2 is element 1.
  for (int place = 1; place <= voices::kBankPlaces; ++place)
    out.emplace_back(voices::slotAt(bank, place).kind);
  return out;
}
// EXPECT records a wrong count but lets the test go on, so the caller still works with whatever
// first() returns.
core::Instance* only(PanelWorld& w, const char* kind) {
  EXPECT_EQ(w.world().count(kind), 1) << kind;
  return w.world().first(kind);
}

TEST(VoiceBank, TheScreenStartsOnBankAWithVoiceFiveLitAndSilent) {
  PanelWorld w;
  w.frames(1);
  EXPECT_EQ(placeKinds(w), bankKinds(1));
  EXPECT_EQ(w.globals().nota, 5);
  // The light is a separate instance from the slot, so the slot's picture and the light's x are
  // checked apart: both have to agree on which slot is selected.
  core::Instance* s5 = only(w, "s5");
  EXPECT_EQ(w.pictureOf(*s5), voices::kSlotLit);
  core::Instance* light = only(w, voices::kSlotLight);
  EXPECT_EQ(light->x, s5->x);
  EXPECT_EQ(only(w, voices::kOpenBankLight)->x, only(w, "sesbank_a_acik")->x);
  EXPECT_EQ(clicks(w), 1) << "the rhythm bank A switch's click alone, none of the slot's";
}

// What one switch press must leave behind: the value of `nota`, the slot kind that is lit and its
// place, counted from 1. The voice cannot be read off the slot's name: bank C gives voice 14 on
// "s_21".
struct BankCase {
  const char* closed;
  int voice;
  const char* lit;
  int place;
};

TEST(VoiceBank, EachBankSelectsItsDefaultVoiceAndSlotAndABringsBackTheFirstTen) {
  // The rows must stay in the order B, C, D, E, A, because the loop works out the bank number by
  // counting and does not take it from the row.
  const BankCase cases[] = {{"sesbank_b_kapali", 19, "s_19", 9},
                            {"sesbank_c_kapali", 14, "s_21", 1},
                            {"sesbank_d_kapali", 31, "s_31", 1},
                            {"sesbank_e_kapali", 41, "s_41", 1},
                            {"sesbank_a_kapali", 5, "s5", 5}};
  PanelWorld w;
  w.run("tap o_geriy\n");  // the tray closed, so every place is in reach
  int bank = 1;
  for (const BankCase& c : cases) {
    // Uses `bank` before it advances, so this is the second slot of the bank still open. No bank
    // has its default at place 2, so the switch really has to move the selection.
    w.run("tap " + bankKinds(bank)[1] + "\nframes 1\n");  // a chosen slot the switch replaces
    // Steps 1, 2, 3, 4, 5 and back to 1: from bank 5, 5 % 5 + 1 = 1, which is the last row's bank
    // A.
    bank = bank % 5 + 1;
    w.run(std::string("tap ") + c.closed + "\n");
    SCOPED_TRACE(c.closed);
    EXPECT_EQ(placeKinds(w), bankKinds(bank));
    EXPECT_EQ(w.globals().nota, c.voice);
    EXPECT_EQ(w.globals().sesbank, bank);
    core::Instance* lit = only(w, c.lit);
    EXPECT_EQ(w.pictureOf(*lit), voices::kSlotLit);
    EXPECT_EQ(only(w, voices::kSlotLight)->x, lit->x);
    EXPECT_EQ(placeKinds(w)[c.place - 1], c.lit);
    const voices::BankRow& row = voices::bankTable()[bank - 1];
    EXPECT_EQ(w.world().count(row.open), 1);
    EXPECT_EQ(only(w, voices::kOpenBankLight)->x, w.world().first(row.open)->x);
    EXPECT_EQ(w.pictureOf(*only(w, voices::kBankStrip)), row.strip);
    EXPECT_EQ(w.pictureOf(*only(w, voices::kBankPlate)), row.letter);
    EXPECT_EQ(w.pictureOf(*only(w, "o_as_ekran_sesleri")), row.bankPicture);
    for (const voices::BankRow& other : voices::bankTable())
      if (other.bank != bank) {
        EXPECT_EQ(w.world().count(other.closed), 1) << other.closed;
      }
  }
}

TEST(VoiceBank, ThePressedSlotLightsAloneAndSelectsItsOwnVoice) {
  PanelWorld w;
  // Opening bank B first lights its default "s_19", so the press on "s13" has a lit slot to put
  // out.
  w.run("tap o_geriy\ntap sesbank_b_kapali\ntap s13\n");
  EXPECT_EQ(w.globals().nota, 22);  // place 3 of bank B is voice 22, not 13
  EXPECT_EQ(w.pictureOf(*only(w, "s_19")), voices::kSlotUnlit);
  EXPECT_EQ(w.pictureOf(*only(w, "s13")), voices::kSlotLit);
  EXPECT_EQ(w.pictureOf(*only(w, "o_ekran_ses")), "kanun_tirreme");
  EXPECT_EQ(w.pictureOf(*only(w, "o_as_ekran_sesleri")), "kenar");
  // `s9` leaves the bank displays as the switch set them; the other slots blank them.
  w.run("tap sesbank_a_kapali\ntap s9\n");
  EXPECT_EQ(w.globals().nota, 9);
  EXPECT_EQ(w.pictureOf(*only(w, "o_as_ekran_sesleri")), "as_a");
  EXPECT_EQ(w.pictureOf(*only(w, "neonlar")), "sol_neon");
  // Taken after the earlier taps, whose clicks are already in the log.
  const int before = clicks(w);
  w.run("tap s9\n");  // the lit slot again: the click and the light once more
  EXPECT_EQ(clicks(w), before + 1);
  EXPECT_EQ(w.world().count(voices::kSlotLight), 1);
}

TEST(VoiceBank, TheBankCaptionReadsInTheUsersLanguage) {
  const std::pair<double, const char*> cases[] = {{0, "as_c"}, {1, "as_c_ing"}, {2, "as_c_ar"}};
  for (const auto& [dil, caption] : cases) {
    // Each language gets its own world, with `dil` set before bank C is opened, so the caption
    // comes from that single opening.
    PanelWorld w;
    w.globals().dil = dil;
    w.run("tap o_geriy\ntap sesbank_c_kapali\n");
    EXPECT_EQ(w.pictureOf(*only(w, "o_as_ekran_sesleri")), caption) << dil;
  }
}

TEST(VoiceBank, ThePressOnTheOpenSwitchCallsNoAdAndChangesNoVoice) {
  PanelWorld w;
  // Voice 2 is chosen because it is not bank A's default: if the open switch selected its bank
  // again, `nota` would go back to 5.
  w.run("tap o_geriy\ntap s2\n");
  const int ads = adCalls(w);
  w.run("touch 0 down sesbank_a_acik\nframes 60\ntouch 0 up\nframes 1\n");
  EXPECT_EQ(adCalls(w), ads);
  EXPECT_EQ(w.globals().nota, 2);
  EXPECT_EQ(w.pictureOf(*only(w, "s2")), voices::kSlotLit);
  EXPECT_EQ(w.pictureOf(*only(w, "o_as_ekran_sesleri")), "as_a");
}

TEST(VoiceBank, AHeldSwitchCallsTheAdOncePerTouch) {
  PanelWorld w;
  // Pressed and held: the press opens the bank with one ad call, the open form adds none.
  w.run("touch 0 down sesbank_c_kapali\nframes 60\ntouch 0 up\nframes 1\n");
  EXPECT_EQ(adCalls(w), 1);
  // Slid onto a closed switch whose held step makes the call: once, while the bank stays closed.
  core::Instance* a = only(w, "sesbank_a_kapali");
  // The touch goes down off the switch and then moves onto it, so the switch sees a held touch
  // without a press.
  w.run("touch 0 down 230 310\nframes 1\ntouch 0 move " + std::to_string(a->x + 20) + " " +
        std::to_string(a->y + 20) + "\nframes 60\ntouch 0 up\nframes 1\n");
  EXPECT_EQ(adCalls(w), 2);
  EXPECT_EQ(w.world().count("sesbank_a_kapali"), 1);
  // The slide does only part of what a press does: voice 5 and bank A's ten slots come in, while
  // `sesbank` stays at 3 and A's switch keeps its closed form.
  EXPECT_EQ(w.globals().sesbank, 3);
  EXPECT_EQ(w.globals().nota, 5);
  EXPECT_EQ(placeKinds(w), bankKinds(1));
  // A new touch calls again; a loaded interstitial is shown.
  w.run("ad interstitial ready\nframes 1\ntap sesbank_b_kapali\n");
  // The total rises from 2 to 3, so the call that shows the ad leaves one counted line, not a call
  // line and a show line.
  EXPECT_EQ(adCalls(w), 3);
  EXPECT_NE(std::ranges::find(w.log(),
                              "F " + std::to_string(w.world().frameNumber() - 1) + " ad interstitial show"),
            w.log().end());
}

TEST(VoiceBank, TheStripFadesInAtThirtyToFortyAndIsFullHeightAtFifty) {
  PanelWorld w;
  // The cast is needed for unfoldFlag(), which belongs to BankStrip. The strip is fetched before
  // any frame has run, so the loop's counter is the screen's own frame number.
  auto* strip = static_cast<voices::BankStrip*>(only(w, voices::kBankStrip));
  // Sampled at the steps of the fade: 0.2 every two frames up to 0.8 at frame 36, then 0.1 every
  // two frames up to 1 at frame 40.
  const std::pair<int, double> alphas[] = {{29, 0},   {30, 0.2}, {32, 0.4}, {34, 0.6},
                                           {36, 0.8}, {38, 0.9}, {40, 1}};
  for (int frame = 1; frame <= 55; ++frame) {
    w.frames(1);
    // The overlay is there from frame 25, five frames before the strip itself starts to show.
    EXPECT_EQ(w.world().count(voices::kStripOverlay), frame >= 25 ? 1 : 0) << frame;
    for (auto [at, alpha] : alphas)
      if (at == frame) {
        EXPECT_DOUBLE_EQ(strip->alpha, alpha) << frame;
      }
    if (frame == 49) {
      EXPECT_LT(strip->yscale, 1);
      EXPECT_EQ(strip->unfoldFlag(), 0);
    }
    // Running on to frame 55 checks that the height and the flag stay put once reached.
    if (frame >= 50) {
      EXPECT_EQ(strip->yscale, 1) << frame;
      EXPECT_EQ(strip->unfoldFlag(), 2);
    }
  }
}

TEST(VoiceBank, TheLetterPlateIsSeenOnlyOfflineInItsThemesTint) {
  // Pairs of theme number and tint; 0 and 1 share one, as do 3 and 6. Theme 7 must stay last,
  // because the check with theme 9 expects the tint it leaves behind.
  const std::pair<int, int> tints[] = {{0, 0xFF0000}, {1, 0xFF0000}, {2, 0x00FF00}, {3, 0xC0C0C0},
                                       {6, 0xC0C0C0}, {4, 0xFFA040}, {5, 0x00FFFF}, {7, 0xFFFF00}};
  PanelWorld w;
  core::Instance* plate = only(w, voices::kBankPlate);
  w.frames(1);
  EXPECT_EQ(plate->alpha, 0);
  w.run("net off\nframes 1\n");
  EXPECT_EQ(plate->alpha, 1);
  for (auto [renk, rgb] : tints) {
    w.globals().renk = renk;
    w.frames(1);
    EXPECT_EQ(plate->blend, voices::blendOf(rgb)) << renk;
  }
  w.globals().renk = 9;  // a theme keeps the last tint
  w.frames(1);
  EXPECT_EQ(plate->blend, voices::blendOf(0xFFFF00));
  w.run("net on\nframes 1\n");
  EXPECT_EQ(plate->alpha, 0);
}

TEST(VoiceBank, EverySlotAnswersFromTheFirstFrameWithTheSwatchTrayOpen) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    PanelWorld w(screen);
    ASSERT_TRUE(w.world().exists("o_kirmizi")) << "the tray stands open";
    for (int k = 1; k <= 10; ++k) {
      w.run("tap s" + std::to_string(k) + "\n");
      // In bank A slot k selects voice k. Even "s5", the starting default, has to act here, since
      // the tap before it left `nota` at 4.
      EXPECT_EQ(w.globals().nota, k) << screen << " s" << k;
    }
    w.run("tap o_kirmizi\n");  // the tray answers as well
    EXPECT_EQ(w.globals().renk, 1) << screen;
    EXPECT_EQ(w.globals().nota, 10) << screen;
  }
}

TEST(VoiceBank, NeitherAPanelNorTheMenuLetsATouchThroughToTheBank) {
  PanelWorld w;
  // The menu's drop-down over the switches: a touch on it opens no bank.
  w.run("tap o_ilitism\nframes 30\ntap sesbank_c_kapali\n");
  // `sesbank` is still 0 although bank A is on screen: it takes a bank's number only when a switch
  // is pressed.
  EXPECT_EQ(w.globals().sesbank, 0);
  w.run("tap o_gerisa\nframes 30\n");
  w.openList();
  w.frames(1);
  for (const char* kind : {"s1", "s8", "sesbank_c_kapali"}) w.run(std::string("tap ") + kind + "\n");
  EXPECT_EQ(w.globals().nota, 5);
  EXPECT_EQ(w.globals().sesbank, 0);
  w.closeList();
  // The same slot answers once the list is closed, which shows that the panel was what held the
  // touch back.
  w.run("tap s8\n");
  EXPECT_EQ(w.globals().nota, 8);
}

TEST(VoiceBank, ThePlacesAndSwitchesAreFingerSizedAndClearOfEveryBandControlAndTheKeys) {
  // Keeps only the slots with the Control role; other entries of a plan may overlap freely. The
  // pointers lead into the plan's own storage, which has to outlive the call.
  auto controls = [](std::span<const screens::Slot> plan) {
    std::vector<const screens::Slot*> out;
    for (const screens::Slot& s : plan)
      if (s.role == screens::Role::Control) out.push_back(&s);
    return out;
  };
  // The comparisons are strict, so rectangles that merely share an edge do not overlap: with x 0
  // and width 40 beside x 40, 40 < 40 fails.
  auto overlap = [](const screens::Slot& a, const screens::Slot& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  for (const screens::Slot* place : controls(screens::voiceBankPlan())) {
    EXPECT_GE(place->w, 40);
    EXPECT_GE(place->h, 36);
    EXPECT_LE(place->y + place->h, 323) << place->kind;
    // A place is told from itself by address, which works only if voiceBankPlan() hands out the
    // same storage on each call. With a fresh copy, each place would be found overlapping itself.
    for (const screens::Slot* other : controls(screens::voiceBankPlan()))
      if (other != place) {
        EXPECT_FALSE(overlap(*place, *other)) << place->kind << " / " << other->kind;
      }
    for (const screens::Slot* c : controls(screens::rhythmBandPlan()))
      EXPECT_FALSE(overlap(*place, *c)) << place->kind << " / " << c->kind;
  }
}

}  // namespace
}  // namespace velmo::testing
