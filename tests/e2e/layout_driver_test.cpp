// Layout rules through the real binary's `print place`: what the keyboard screen and its panels draw
// in front of what and where, read from every instance's depth and box.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "process.hpp"

namespace velmo::testing {
namespace {

struct Place {
  std::string kind;
  double x = 0, y = 0, depth = 0;
  bool visible = false;
  double left = 0, top = 0, right = 0, bottom = 0;
};

bool overlap(const Place& a, const Place& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool contains(const Place& out, const Place& in) {
  return in.left >= out.left && in.right <= out.right && in.top >= out.top && in.bottom <= out.bottom;
}
bool onScreen(const Place& p) {
  return p.visible && p.right > 0 && p.left < 800 && p.bottom > 0 && p.top < 480 && p.right > p.left;
}

Place parsePlace(const std::string& event) {
  std::istringstream in(event);
  std::string word;
  Place p;
  int visible = 0;
  if (in >> word >> p.kind >> p.x >> p.y >> p.depth >> visible >> p.left >> p.top >> p.right >> p.bottom)
    p.visible = visible == 1;
  return p;
}

// The kinds active on the screen after `script`.
using Files = std::vector<std::pair<std::string, std::string>>;
std::vector<std::string> kindsAfter(const std::string& screen, const std::string& script,
                                    const Files& files) {
  for (const std::string& event : eventsOf(runOnScreen(screen, script + "print kinds\n", files), {"kinds"})) {
    std::istringstream in(event);
    std::string word, count, kind;
    in >> word >> count;
    std::vector<std::string> kinds;
    while (in >> kind) kinds.push_back(kind);
    return kinds;
  }
  return {};
}

// Every active instance after `script`, with its depth and box.
std::vector<Place> placesAfter(const std::string& screen, const std::string& script,
                               const Files& files = {}) {
  std::string asks = script;
  for (const std::string& kind : kindsAfter(screen, script, files)) asks += "print place " + kind + "\n";
  std::vector<Place> places;
  for (const std::string& event : eventsOf(runOnScreen(screen, asks, files), {"place"})) {
    Place p = parsePlace(event);
    if (!p.kind.empty()) places.push_back(p);
  }
  return places;
}

TEST(ScreenLayout, TheSettingsCardDrawsInFrontOfEverythingItCovers) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    auto places = placesAfter(screen, "frames 60\ntap o_v_logo\nframes 30\n");
    const Place* card = nullptr;
    for (const Place& p : places)
      if (p.kind == "redist_acik") card = &p;
    ASSERT_NE(card, nullptr) << screen;
    int covered = 0;
    for (const Place& p : places) {
      if (&p == card || !p.visible || !overlap(p, *card)) continue;
      ++covered;
      EXPECT_GT(p.depth, card->depth) << screen << ": " << p.kind << " draws over the settings card";
    }
    EXPECT_GT(covered, 10) << screen;  // the display and the rhythm band's controls lie under it
  }
}

// The band's backdrop stands at this depth; everything nearer is the band's controls, lamps and
// displays, which a decoration must not cover.
constexpr double kBandBackdropDepth = 2;
// The glow strip along the band's foot lies under the banner's path: a light, not a control.
constexpr const char* kNeonStrip = "neonlar";
// The theme's background picture, behind everything of the screen.
constexpr double kBackgroundDepth = 1000;

TEST(ScreenLayout, TheCloudAndTheWheelBannerNeverDrawOverAControlIn600Frames) {
  const std::vector<std::string> banners = {"o_teker_bilgi", "o_teker_bilgi2", "o_teker3", "o_teker4",
                                            "o_teker5",      "o_teker6",       "o_teker7", "o_teker8"};
  // The cloud drifts on the white-key screen only.
  for (auto [screen, clouds] : {std::pair{"room261", 600}, std::pair{"room261_siyah", 0}}) {
    std::vector<Place> band;
    for (const Place& p : placesAfter(screen, "frames 1\n"))
      if (onScreen(p) && p.depth < kBandBackdropDepth && p.kind != "o_bulut1" && p.kind != kNeonStrip &&
          std::find(banners.begin(), banners.end(), p.kind) == banners.end())
        band.push_back(p);
    ASSERT_GT(band.size(), 50u) << screen;
    std::string script;
    for (int frame = 0; frame < 600; ++frame) {
      script += "frames 1\nprint place o_bulut1\n";
      for (const std::string& kind : banners) script += "print place " + kind + "\n";
    }
    std::vector<Place> previous;
    int cloudsSeen = 0, cloudsOnScreen = 0, rests = 0;
    for (const std::string& line : runOnScreen(screen, script)) {
      if (line.find(" place ") == std::string::npos || line.ends_with(" none")) continue;
      Place d = parsePlace(line.substr(line.find(' ', 2) + 1));
      if (d.kind == "o_bulut1") {
        ++cloudsSeen;
        // The cloud passes behind every control and display it crosses, in front of the backdrop.
        if (onScreen(d)) ++cloudsOnScreen;
        for (const Place& p : band) {
          if (!onScreen(d) || !overlap(d, p)) continue;
          EXPECT_LT(p.depth, d.depth) << screen << ": the cloud draws over " << p.kind << line;
        }
        EXPECT_LT(d.depth, kBackgroundDepth) << screen << ": the cloud is behind the background";
        continue;
      }
      // A banner slides behind the controls it crosses and rests where it meets none.
      bool resting = false;
      for (const Place& before : previous) resting = resting || (before.kind == d.kind && before.x == d.x);
      previous.assign(1, d);
      if (resting) ++rests;
      for (const Place& p : band) {
        if (!onScreen(d) || !overlap(d, p)) continue;
        EXPECT_LT(p.depth, d.depth) << screen << ": the banner draws over " << p.kind << line;
        EXPECT_FALSE(resting) << screen << ": the banner rests on " << p.kind << line;
      }
    }
    EXPECT_EQ(cloudsSeen, clouds) << screen;
    if (clouds > 0) {
      EXPECT_GT(cloudsOnScreen, 100) << screen;  // a user meets it on its way
    }
    EXPECT_GT(rests, 100) << screen;
  }
}

// The gain knobs draw their levels ("0" .. "100", 10 px condensed, centred, from the top) this far from
// themselves; the widest, "100", takes this box round its point.
struct KnobLabel {
  const char* knob;
  double dx, dy;
};
constexpr KnobLabel kKnobLabels[] = {{"o_ritim_bass_tus", -208, 27}, {"o_ritim_volume_tus", -195, 26}};
constexpr double kLabelHalfWidth = 9, kLabelHeight = 12;
// The display the levels are written on, its light and its offline cover (down only when offline).
const std::vector<std::string> kDisplayBacking = {"o_ekran2", "o_ekran_isik", "o_riti_ve_so_ust_kara"};

// At rest: the tour seen before, the swatch tray (open over the display at each start) closed; then
// after a bank switch, which brings the bank's caption onto the display.
TEST(ScreenLayout, TheGainKnobsLevelsMeetNoOtherPicture) {
  const Files tourSeen = {{"Settingsx.ini", "[Score]\nScore2=1\n"}};
  for (const char* screen : {"room261", "room261_siyah"})
    for (const char* when : {"frames 60\ntap o_geriy\nframes 10\n",
                             "frames 60\ntap o_geriy\nframes 10\ntap sesbank_c_kapali\nframes 40\n"}) {
      std::vector<Place> places = placesAfter(screen, when, tourSeen);
      std::vector<Place> labels;
      for (const KnobLabel& k : kKnobLabels)
        for (const Place& p : places)
          if (p.kind == k.knob) {
            Place label = p;
            label.kind = std::string("level of ") + k.knob;
            label.left = p.x + k.dx - kLabelHalfWidth;
            label.right = p.x + k.dx + kLabelHalfWidth;
            label.top = p.y + k.dy;
            label.bottom = label.top + kLabelHeight;
            labels.push_back(label);
          }
      ASSERT_EQ(labels.size(), 2u) << screen;
      EXPECT_FALSE(overlap(labels[0], labels[1])) << screen;
      for (const Place& label : labels) {
        const Place* onDisplay = nullptr;
        for (const Place& p : places) {
          if (p.kind == "o_ekran2" && contains(p, label)) onDisplay = &p;
          if (!onScreen(p) || p.depth >= kBandBackdropDepth ||
              std::find(kDisplayBacking.begin(), kDisplayBacking.end(), p.kind) != kDisplayBacking.end())
            continue;
          EXPECT_FALSE(overlap(p, label))
              << screen << " " << when << ": " << label.kind << " meets " << p.kind;
        }
        EXPECT_NE(onDisplay, nullptr) << screen << ": " << label.kind << " is not on the display";
      }
    }
}

struct PanelCase {
  const char* name;
  const char* opening;  // script lines that open it
  std::vector<std::string> controls;
  std::vector<std::string> decorations;
};

// The controls a finger meets on each panel, and the pictures placed among them for show.
std::vector<PanelCase> panels() {
  std::vector<std::string> themes = {"o_tema_geri_don", "o_tema_geri_don_tusu"};
  for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}) themes.push_back("o_tema_" + std::to_string(n));
  for (int n = 1; n <= 5; ++n)
    for (const char* part : {"_satinal", "_incele"}) themes.push_back("o_tema_" + std::to_string(n) + part);
  std::vector<std::string> lessons = {"o_dersler_geri_don", "o_dersler_geri_don_tusu"};
  for (int n = 1; n <= 10; ++n) lessons.push_back("o_ders_kare_" + std::to_string(n));
  std::vector<std::string> shop = {"o_ritim_geri_don", "o_ritim_geri_don_tusu", "o_org_puankazan_izle_2"};
  for (int n = 1; n <= 12; ++n)
    for (const char* part : {"o_ritim_kare_", "o_ritim_kare_satinal_"})
      shop.push_back(part + std::to_string(n));
  return {
      {"for-you panel",
       "frames 30\ntap o_satin_al_reklamx\nframes 40\n",
       {"o_ritimler_karesi", "o_grani_ritim_karesi", "o_temalar_karesi", "o_dersler_karesi",
        "o_anime_temasi_kare3", "o_arabesk_set_kare", "o_insta_logo_tr", "o_senin_icin_yazi_tr_tusu"},
       {"bizden_size_o"}},
      {"theme panel", "frames 30\ntap o_tema_dugme\nframes 60\n", themes, {"o_tema_kiz"}},
      {"lessons panel", "frames 30\ntap o_video_ogreticisi\nframes 60\n", lessons, {"o_dersler_kiz"}},
      {"rhythm pack shop",
       "frames 30\ntap o_satin_al_reklamx\nframes 30\ntap o_ritimler_karesi\nframes 60\n",
       shop,
       {"o_ritim_kiz"}},
  };
}

TEST(ScreenLayout, NoTwoControlsOverlapAndNoDecorationLiesOnAControl) {
  for (const PanelCase& panel : panels()) {
    std::string asks = panel.opening;
    for (const auto* list : {&panel.controls, &panel.decorations})
      for (const std::string& kind : *list) asks += "print place " + kind + "\n";
    std::vector<Place> controls, decorations;
    for (const std::string& event : eventsOf(runOnScreen("room261", asks), {"place"})) {
      Place p = parsePlace(event);
      if (!onScreen(p)) continue;
      bool isControl =
          std::find(panel.controls.begin(), panel.controls.end(), p.kind) != panel.controls.end();
      (isControl ? controls : decorations).push_back(p);
    }
    EXPECT_GE(controls.size(), 8u) << panel.name;
    EXPECT_EQ(decorations.size(), panel.decorations.size()) << panel.name;
    // A button on a tile belongs to the tile: only controls that cut across each other count.
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const Place &a = controls[i], &b = controls[j];
        EXPECT_FALSE(overlap(a, b) && !contains(a, b) && !contains(b, a))
            << panel.name << ": " << a.kind << " / " << b.kind;
      }
    for (const Place& d : decorations)
      for (const Place& c : controls)
        EXPECT_FALSE(overlap(d, c)) << panel.name << ": " << d.kind << " lies on " << c.kind;
  }
}

}  // namespace
}  // namespace velmo::testing
