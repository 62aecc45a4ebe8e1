// The intro pages over the keyboard screen: paging and its wrap, closing and reopening, the label flag,
// the menu's close item while they are open, and the touches an open page keeps from the band.
#include <gtest/gtest.h>

#include <string>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

std::string pageOf(ShellWorld& w) {
  core::Instance* pages = w.first("taniitim_sayfalar");
  return pages && pages->alpha > 0 ? w.pictureOf(*pages) : "closed";
}

// The gain knobs hold the label flag at 1 for the screen's first 50 frames.
void settled(ShellWorld& w) {
  w.frames(60);
}

TEST(IntroPages, NextPagesOnAndWrapsPastFive) {
  ShellWorld w("room261");
  settled(w);
  EXPECT_EQ(pageOf(w), "closed");
  EXPECT_EQ(w.world().count("diger_sayfaya"), 0);
  w.run("tap o_tanitim_kapali\n");
  EXPECT_EQ(w.globals().kapatbunu, 1);
  EXPECT_EQ(pageOf(w), "tt1");
  ASSERT_NE(w.first("o_tanitim_aciks"), nullptr);
  std::vector<std::string> pages;
  for (int i = 0; i < 5; ++i) {
    w.run("tap diger_sayfaya\nframes 1\n");
    pages.push_back(pageOf(w));
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"tt2", "tt3", "tt4", "tt5", "tt1"}));
  EXPECT_EQ(w.globals().sayfa, 1);
}

TEST(IntroPages, CloseFromPageThreeAndReopenOnPageOne) {
  ShellWorld w("room261");
  settled(w);
  w.run("tap o_tanitim_kapali\ntap diger_sayfaya\ntap diger_sayfaya\n");
  ASSERT_EQ(pageOf(w), "tt3");
  w.run("tap o_tanitim_aciks\n");  // the open form does nothing
  EXPECT_EQ(pageOf(w), "tt3");
  w.run("tap syfas_kapat\n");
  EXPECT_EQ(pageOf(w), "closed");
  EXPECT_EQ(w.globals().kapatbunu, 0);
  EXPECT_EQ(w.globals().sayfa, 0);
  EXPECT_EQ(w.world().count("diger_sayfaya") + w.world().count("syfas_kapat"), 0);
  ASSERT_NE(w.first("o_tanitim_kapali"), nullptr);
  w.run("tap o_tanitim_kapali\n");
  EXPECT_EQ(pageOf(w), "tt1");
}

TEST(IntroPages, TheMenusCloseItemClearsTheLabelFlagWithThePagesStillOpen) {
  ShellWorld w("room261");
  settled(w);
  w.run("tap o_tanitim_kapali\ntap diger_sayfaya\ntap o_ilitism\nframes 40\ntap o_cikis_tusu\nframes 2\n");
  EXPECT_EQ(w.globals().kapatbunu, 0);
  EXPECT_EQ(pageOf(w), "tt2");
}

TEST(IntroPages, AnOpenPageKeepsTouchesFromTheStyleButtonsUnderIt) {
  ShellWorld w("room261");
  settled(w);
  w.run("tap o_tanitim_kapali\ntap aa_3_bos\nframes 5\n");
  EXPECT_TRUE(w.logged("play").empty() || w.logged("play").back().find("loop=1") == std::string::npos);
  EXPECT_EQ(w.globals().kapkap, 0);
  const std::size_t before = w.logged("play").size();
  w.run("tap syfas_kapat\ntap aa_3_bos\nframes 5\n");
  EXPECT_GT(w.logged("play").size(), before);  // closed, the page keeps nothing
}

}  // namespace
}  // namespace velmo::testing
