// The task screen: its roads to the song-game hub and the help screen, the info panel, and the
// pictures each language shows there and on the intro button.
#include <gtest/gtest.h>

#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

TEST(TaskScreen, StartAndHelpLeadOnAndWhatIsItShowsThePanel) {
  {
    ShellWorld w("gorev_ekrani");
    w.frames(30);
    ASSERT_NE(w.first("o_dersler_kiz_gorevler"), nullptr);  // the logo's illustration
    core::Instance* panel = w.first("o_tanitim_gorev");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->alpha, 0);
    w.run("tap o_nedir_bu\n");
    EXPECT_EQ(panel->alpha, 1);
    w.run("tap o_tanitim_gorev\n");
    EXPECT_EQ(panel->alpha, 0);
    w.run("tap gorev_basla\nframes 1\n");
    EXPECT_EQ(w.world().screen(), "ana_ekran");
  }
  ShellWorld w("gorev_ekrani");
  w.run("frames 5\ntap o_yardim_iste\nframes 1\n");
  EXPECT_EQ(w.world().screen(), "yardim_alani");
}

TEST(TaskScreen, EachLanguageShowsItsPictures) {
  struct Case {
    double dil;
    const char *whatIsIt, *start, *intro;
  } cases[] = {{0, "nedir_tr", "basla_gorev_tr", "tanitim_kapali"},
               {1, "nedir_ing", "basla_gorev_ing", "tanitim_kapali_ing"},
               {2, "nedir_tr", "basla_gorev_ing", "tanitim_kapali_ing"}};
  for (const Case& c : cases) {
    ShellWorld task("gorev_ekrani");
    task.globals().dil = c.dil;
    task.frames(1);
    EXPECT_EQ(task.pictureOf(*task.first("o_nedir_bu")), c.whatIsIt) << c.dil;
    EXPECT_EQ(task.pictureOf(*task.first("gorev_basla")), c.start) << c.dil;
    ShellWorld keyboard("room261");
    keyboard.globals().dil = c.dil;
    keyboard.frames(1);
    EXPECT_EQ(keyboard.pictureOf(*keyboard.first("o_tanitim_kapali")), c.intro) << c.dil;
  }
}

}  // namespace
}  // namespace velmo::testing
