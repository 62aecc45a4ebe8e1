#pragma once
// Kinds, files, sounds and colours the name screens' objects share.

namespace velmo::shell {

inline constexpr const char* kSongGameHub = "ana_ekran";
inline constexpr const char* kNoConnectionScreen = "baglanti_yook";

inline constexpr const char* kHint = "o_isim_yok";
inline constexpr const char* kPreviewPlate = "ad11";
inline constexpr const char* kStartOk = "tmm_o";
inline constexpr const char* kBackOk = "geri_git";
inline constexpr const char* kBackdrop = "o_reklam_arka";
inline constexpr const char* kYes = "o_evet";
inline constexpr const char* kNo = "o_hayir";
inline constexpr const char* kSparkle = "gorev_tmm_isilti";

inline constexpr const char* kClick = "dugme_ses";

inline constexpr const char* kCountriesFile = "ulkeler.ini";
inline constexpr const char* kScoreSection = "Score";
inline constexpr const char* kScoreKey = "Score2";

// Blend colours are BGR: the hover red #F90649 written blue first.
inline constexpr int kHoverTint = 0x4906F9;
inline constexpr int kLockedHoverTint = 0x808080;

// Where the hint and the preview stand, and where the country question puts them out of sight.
inline constexpr double kPreviewX = 400, kPreviewY = 80;
inline constexpr double kAwayX = 1024, kAwayY = 0;

}  // namespace velmo::shell
