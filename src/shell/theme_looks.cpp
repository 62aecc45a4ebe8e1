#include "shell/theme_looks.hpp"

#include <cmath>

#include "app/theme_index.hpp"
#include "platform/gfx/draw_list.hpp"

namespace velmo::shell {
namespace {

constexpr const char* kKeep = nullptr;
constexpr const char* kBlank = kBlankPicture;

// One row per `renk`, 0..12. The default theme keeps the background's own picture; the bought
// themes keep the glass pictures of whatever theme came before.
constexpr ThemeLook kLooks[kThemeCount] = {
    {kKeep, kBlank, kBlank},
    {"kirmizi_arka", kBlank, kBlank},
    {"sari_arka", kBlank, kBlank},
    {"yesil_arka", kBlank, "eski_cam"},
    {"mavi_arka", kBlank, kBlank},
    {"mor_arka", kBlank, kBlank},
    {"pembe_arka", "cam_parlaklik2", kBlank},
    {"yavru_arka", "cam_parlaklik", kBlank},
    {"sakura_arka", kKeep, kKeep},
    {"tozlu_arka", kKeep, kKeep},
    {"parmaklar_arka", kKeep, kKeep},
    {"anime_arka", kKeep, kKeep},
    {"muzik_arka", kKeep, kKeep},
};

constexpr int kGreen = 0x008000;  // red 0, green 128, blue 0
constexpr int kCyan = 0xFFFF00;   // red 0, green 255, blue 255, as BGR

// Only whole indices pick a row: the value is saved as a real and could hold anything. The range is
// tested so that nan fails it, before any cast.
std::optional<int> row(double renk) {
  auto r = app::themeRow(renk, kThemeCount);
  return r ? std::optional<int>(static_cast<int>(*r)) : std::nullopt;
}

}  // namespace

std::optional<ThemeLook> themeLook(double renk) {
  auto r = row(renk);
  if (!r) return std::nullopt;
  return kLooks[*r];
}

const char* lampPicture(double renk) {
  return renk == 2 ? "lamba" : kBlank;
}

int knobTint(double renk) {
  if (renk == 2) return kGreen;
  if (renk == 5) return kCyan;
  return gfx::kWhite;
}

int captionTint(double renk) {
  return renk == 10 ? gfx::kBlack : gfx::kWhite;
}

}  // namespace velmo::shell
