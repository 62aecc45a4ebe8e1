// Every picture that changes with the language, in Arabic: its Arabic form where it has one, else
// the English form, never the Turkish one.
#include <gtest/gtest.h>

#include <string>

#include "app/language.hpp"
#include "support/shell_world.hpp"

namespace velmo::testing {
namespace {

struct Shown {
  const char* screen;
  const char* kind;
  const char* turkish;
  const char* english;  // shown in English, and in Arabic unless `arabic` is given
  const char* arabic = nullptr;
};

constexpr Shown kPictures[] = {
    {"room261", "o_titresim_kapali", "titresim_re_kapali", "titresim_kapali_in"},
    {"room261", "siyah_tus_kapali", "kapali_tr_b", "kapali_ing_b"},
    {"room261_siyah", "siyah_tus_acik", "acik_tr_b", "acik_ing__b"},
    {"room261", "o_arkaplan_yazilar", "arkplanlar_tr", "arkplanlar_eng", "arkplanlar_AR"},
    {"room261", "ad_org", "A", "Az"},
    {"isimlik", "ad11", "A", "Az"},
    {"isimlik", "o_isim_yok", "isim_yok_tr", "isim_sec_ing"},
    {"isimlik", "tmm_o", "tmm", "okay"},
    {"isimlik", "bbc", "B", "Bz"},
    {"yuklenme_ekrani", "o_ay_tr", "ay_tr", "ay_ing"},
};

TEST(LanguageFallback, ArabicShowsItsOwnFormElseTheEnglishOneNeverTheTurkish) {
  for (const Shown& s : kPictures) {
    for (double dil : {app::kTurkish, app::kEnglish, app::kArabic}) {
      ShellWorld w(s.screen, {}, {{"dilsayi.ini", "Score", "Score2", dil}});
      w.globals().dil = dil;  // screens with no language button keep the language they are given
      w.frames(1);
      const core::Instance* i = w.first(s.kind);
      ASSERT_NE(i, nullptr) << s.kind << " on " << s.screen;
      std::string expected = dil == app::kTurkish              ? s.turkish
                             : dil == app::kArabic && s.arabic ? s.arabic
                                                               : s.english;
      EXPECT_EQ(w.pictureOf(*i), expected) << s.kind << " in language " << dil;
    }
  }
}

}  // namespace
}  // namespace velmo::testing
