// Every ad place of the app goes through the one ad point: before the consent flow has ended none of
// them loads or shows an ad, however ready the network is; once it has ended each shows its own kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

struct Place {
  std::string name, screen;
  std::string script;   // after a first frame, with every kind of ad loaded
  std::string kind;     // the ad it shows once the flow has ended
  std::string entered;  // a screen entered from the test, whose objects make the call
};

const std::string kOpenForYou = "frames 25\ntap o_satin_al_reklamx\nframes 2\n";
const std::string kCoverOfGroup1 = "tap o_ses_acma_dugme\nframes 12\ntap b_ses_23_reklam\nframes 6\n";
const std::string kCoverOfGroup7 = "tap o_ritim_acma_dugme\nframes 30\ntap b_ritim_70_reklam\nframes 6\n";

const std::vector<Place>& places() {
  static const std::vector<Place> all = [] {
    std::vector<Place> p;
    auto add = [&](const char* name, const char* screen, std::string script, const char* kind) {
      p.push_back({name, screen, std::move(script), kind, ""});
    };
    for (const char* bank : {"bankB_kapali", "bankC_kapali", "bankD_kapali", "bankE_kapali"})
      add(bank, "room261", std::string("tap ") + bank + "\n", "interstitial");
    for (const char* bank : {"sesbank_b_kapali", "sesbank_c_kapali", "sesbank_d_kapali", "sesbank_e_kapali"})
      add(bank, "room261", std::string("tap ") + bank + "\n", "interstitial");
    add("sesbank_a_kapali", "room261", "tap sesbank_c_kapali\nad interstitial ready\ntap sesbank_a_kapali\n",
        "interstitial");
    add("stopp", "room261", "set global kapkap 1\nframes 2\ntap stopp\n", "interstitial");
    add("o_tema_dugme", "room261", "tap o_tema_dugme\n", "interstitial");
    add("o_video_ogreticisi", "room261", "tap o_video_ogreticisi\n", "interstitial");
    add("o_ders_ac_ikonu", "room261", "tap o_ders_ac_ikonu\n", "interstitial");
    add("o_org_puankazan_izle", "room261", kOpenForYou + "tap o_org_puankazan_izle\n", "rewarded");
    add("b_reklam1_secildi", "room261", kCoverOfGroup1 + "tap b_reklam1_secildi\n", "rewarded");
    add("b_reklam7_secildi", "room261", kCoverOfGroup7 + "tap b_reklam7_secildi\n", "rewarded");
    for (const char* card : {"d3_cokertme", "d4_dombra", "d5_fidayda", "d6_ksap", "d7_misket", "d8_odamk",
                             "d9_senbirays", "d10_sivas_yoll"})
      add(card, "derslik_liste", std::string("frames 120\ntap ") + card + "\n", "rewarded");
    add("o_evet", "isimlik", "tap o_tr\nframes 5\ntap o_evet\n", "rewarded");
    p.push_back({"yeni_gun_geri", "room261", "frames 2\n", "interstitial", "yeni_guncel_odasi"});
    return p;
  }();
  return all;
}

// The ad calls of one walk to the place: "ad KIND load|show" lines.
std::vector<std::string> adCalls(const Place& place, bool flowEnded) {
  ShellWorld w(place.screen);
  w.context().adsReady = flowEnded;
  w.run("ad interstitial ready\nad rewarded ready\nframes 1\n");
  if (!place.entered.empty()) w.world().gotoScreen(place.entered);
  w.run(place.script);
  std::vector<std::string> calls;
  for (const std::string& line : w.logged("ad ")) calls.push_back(line.substr(line.find(" ad ") + 1));
  return calls;
}

TEST(AdPlaces, NoPlaceLoadsOrShowsAnAdBeforeTheConsentFlowEnds) {
  for (const Place& place : places())
    EXPECT_EQ(adCalls(place, false), std::vector<std::string>{}) << place.name;
}

TEST(AdPlaces, EveryPlaceShowsItsAdOnceTheFlowHasEnded) {
  for (const Place& place : places()) {
    const std::vector<std::string> calls = adCalls(place, true);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ad " + place.kind + " show"), calls.end())
        << place.name << ": " << ::testing::PrintToString(calls);
  }
}

}  // namespace
}  // namespace velmo::testing
