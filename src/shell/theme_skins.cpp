#include "shell/theme_skins.hpp"

#include <array>

#include "app/theme_index.hpp"
#include "shell/theme_looks.hpp"

namespace velmo::shell {
namespace {

constexpr int kSkins = 3, kFollowed = 8;  // `renk` 0..7
constexpr double kSkinDepth = -100;       // over the keys and the control band, under every panel
constexpr const char* kSkinKinds[kSkins] = {"altin_tus", "o_altin_sayilar", "tema_isim"};

// By `renk`, one column per skin.
constexpr std::array<std::array<const char*, kSkins>, kFollowed> kSkinPictures = {{
    {kBlankPicture, kBlankPicture, "red_shine"},
    {kBlankPicture, kBlankPicture, "red_shine"},
    {"tus_kara", "yesil_sayilar", "zumrut"},
    {"eski_tuslar", "eski_sayilar", "hurda"},
    {"tus_tahta", "tahta_sayilar", "tahta_ko"},
    {"tus_kir", "kir_sayilar", "okyanus"},
    {"tus_meta", "metal_sayilar", "silverz"},
    {"tus_altin_kapali", "atlin_sayilar", "log_altin"},
}};

}  // namespace

const char* skinPicture(int row, double renk) {
  auto r = app::themeRow(renk, kFollowed);
  return r ? kSkinPictures[*r][static_cast<std::size_t>(row)] : nullptr;
}

void ThemeSkin::onStep() {
  if (const char* look = skinPicture(row(), g().renk)) setPicture(look);
}

void registerThemeSkins(core::KindRegistry& kinds) {
  // Before any theme from 0 to 7 has been seen they show the default theme's look.
  for (int r = 0; r < kSkins; ++r)
    kinds.add<ThemeSkin>(kSkinKinds[r], r)
        .picture(kSkinPictures[0][static_cast<std::size_t>(r)])
        .depth(kSkinDepth);
}

}  // namespace velmo::shell
