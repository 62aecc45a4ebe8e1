// The keyboard screen's level keeper: the visit counter's reading, and the level and balance it draws
// on its plate in the top row.

#include "shop/level_keeper.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "app/visits.hpp"
#include "support/panel_world.hpp"

namespace velmo::testing {
namespace {

TEST(LevelKeeper, AStoredVisitCounterReadsWholeWithin0To4) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double stored, read;
  } cases[] = {{0, 0}, {3, 3}, {4, 4}, {4.9, 4}, {2.5, 2}, {5, 4}, {12, 4}, {-1, 0}, {nan, 0}};
  for (const auto& c : cases) {
    PanelWorld w;
    w.world().services().settings->writeReal("atlats.ini", "Score", "Score2", c.stored);
    app::loadLevel(w.globals(), *w.world().services().settings);
    EXPECT_EQ(w.globals().atlat, c.read) << c.stored;
  }
}

// The overlay texts drawn in the last frame whose text is a number.
std::vector<gfx::TextCommand> numbers(PanelWorld& w) {
  std::vector<gfx::TextCommand> out;
  for (const gfx::DrawCommand& c : w.world().drawList().overlay())
    if (const auto* t = std::get_if<gfx::TextCommand>(&c))
      if (!t->text.empty() && t->text.find_first_not_of("0123456789") == std::string::npos) out.push_back(*t);
  return out;
}

TEST(LevelKeeper, DrawsTheBalanceInTheFontOfItsDigitsAndOnlyWhileTheBadgeIsAwake) {
  const struct {
    double balance;
    const char* font;
    double dy;
  } cases[] = {{999, "font16", 2}, {1000, "font17", 4}};
  for (const auto& c : cases) {
    PanelWorld w;
    w.globals().levelt = 7;
    w.globals().vpara = c.balance;
    w.frames(1);
    std::vector<gfx::TextCommand> texts = numbers(w);
    ASSERT_EQ(texts.size(), 2u);
    // On the keeper's own plate: the level right-aligned on its lower row, the balance centred on the
    // upper one.
    const core::Instance* keeper = w.world().first("level_sistemi");
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(texts[0].text, "7");
    EXPECT_EQ(texts[0].font, "font16");
    EXPECT_EQ(texts[0].halign, gfx::HAlign::Right);
    EXPECT_EQ(texts[0].x, keeper->x + 48);
    EXPECT_EQ(texts[1].font, c.font);
    EXPECT_EQ(texts[1].y, keeper->y + c.dy);
    EXPECT_EQ(texts[1].x, keeper->x + 32);
    w.world().deactivateAll("org_rank_yazisi");
    w.frames(1);
    EXPECT_TRUE(numbers(w).empty());
  }
}

// Each number says what it is, in the user's language, on a plate of the top row that lies between the
// vibration switch and the language button, clear of the title badge.
TEST(LevelKeeper, ThePointsAndTheLevelStandOnTheirOwnPlateEachAfterItsWord) {
  const struct {
    double dil;
    const char* level;
  } cases[] = {{0, "SV"}, {1, "LV"}, {2, "LV"}};
  for (const auto& c : cases) {
    PanelWorld w;
    w.globals().dil = c.dil;
    w.frames(1);
    std::vector<std::string> words;
    bool plate = false;
    const core::Instance* keeper = w.world().first("level_sistemi");
    ASSERT_NE(keeper, nullptr);
    for (const gfx::DrawCommand& d : w.world().drawList().overlay()) {
      if (const auto* t = std::get_if<gfx::TextCommand>(&d)) words.push_back(t->text);
      if (const auto* p = std::get_if<gfx::SpriteCommand>(&d))
        plate = plate || (p->picture == w.world().pictures().find("puan_plakasi") && p->x == keeper->x);
    }
    EXPECT_TRUE(plate) << c.dil;
    EXPECT_NE(std::find(words.begin(), words.end(), "\u2605"), words.end()) << c.dil;
    EXPECT_NE(std::find(words.begin(), words.end(), c.level), words.end()) << c.dil;
    const double left = keeper->x, right = keeper->x + 52, top = keeper->y, bottom = keeper->y + 36;
    for (const char* kind : {"o_titresim_kapali", "dil_sec_orgta", "org_rank_yazisi"}) {
      const core::Instance* other = w.world().first(kind);
      ASSERT_NE(other, nullptr) << kind;
      const core::Box b = other->box();
      const bool apart = b.centre.x + b.halfW <= left || b.centre.x - b.halfW >= right ||
                         b.centre.y + b.halfH <= top || b.centre.y - b.halfH >= bottom;
      EXPECT_TRUE(apart) << kind << " meets the level plate";
    }
  }
}

}  // namespace
}  // namespace velmo::testing
