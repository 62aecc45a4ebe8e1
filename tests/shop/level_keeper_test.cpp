// The keyboard screen's level keeper: the visit counter's reading, and the level and balance it draws
// on the title badge.

#include "shop/level_keeper.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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
    double y;
  } cases[] = {{999, "font16", 2}, {1000, "font17", 4}};
  for (const auto& c : cases) {
    PanelWorld w;
    w.globals().levelt = 7;
    w.globals().vpara = c.balance;
    w.frames(1);
    std::vector<gfx::TextCommand> texts = numbers(w);
    ASSERT_EQ(texts.size(), 2u);
    // Across the nameplate as at its place (722, 55): the level's right edge 48 right of it, the
    // balance 12 left of it.
    const core::Instance* plate = w.world().first("ad_org");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(texts[0].text, "7");
    EXPECT_EQ(texts[0].font, "font16");
    EXPECT_EQ(texts[0].halign, gfx::HAlign::Right);
    EXPECT_EQ(texts[0].x, plate->x + 48);
    EXPECT_EQ(texts[1].font, c.font);
    EXPECT_EQ(texts[1].y, c.y);
    EXPECT_EQ(texts[1].x, plate->x - 12);
    w.world().deactivateAll("org_rank_yazisi");
    w.frames(1);
    EXPECT_TRUE(numbers(w).empty());
  }
}

}  // namespace
}  // namespace velmo::testing
