#pragma once
// Kind names of the theme panel and the theme previews, and the file a selection is saved in.

#include <string>

namespace velmo::shop {

inline constexpr const char* kThemeBackdrop = "o_tema_arkaplan";
inline constexpr const char* kThemeGirl = "o_tema_kiz";
inline constexpr const char* kThemeNotice = "o_tema_uyari";
inline constexpr const char* kThemeBackArrow = "o_tema_geri_don";
inline constexpr const char* kThemeBackButton = "o_tema_geri_don_tusu";
inline constexpr const char* kSelectionFlash = "o_tema_secildi_flash";
inline constexpr const char* kSelectionLabel = "o_tema_secildi_yazi";
inline constexpr const char* kThemeGridScroller = "o_tema_serit";
inline constexpr const char* kThemesTile = "o_temalar_karesi";

inline constexpr const char* kPreviewBackdrop = "o_tema_onizleme_arkaplan";
inline constexpr const char* kPreviewArrow = "o_tema_onizleme_ok";
inline constexpr const char* kPreviewBack = "o_tema_onizleme_geri_don_tusu";

inline constexpr int kPaidThemes = 5;

inline std::string themeTileKind(int number) {
  return "o_tema_" + std::to_string(number);
}
inline std::string buyButtonKind(int number) {
  return themeTileKind(number) + "_satinal";
}
inline std::string ownedStateKind(int number) {
  return themeTileKind(number) + "_satin_alindi";
}
inline std::string previewButtonKind(int number) {
  return themeTileKind(number) + "_incele";
}
inline std::string previewKind(int number) {
  return "o_tema_onizleme_" + std::to_string(number);
}

// `renk` is saved here at every selection (section "Score", key "Score2").
inline constexpr const char* kThemeSettingsFile = "Settings.ini";

}  // namespace velmo::shop
