#pragma once
// Every full screen of the app, by name. Exactly one is live at a time; panels are not screens.

#include <string_view>

namespace velmo::app {

inline constexpr std::string_view kScreenNames[] = {
    // Start chain: loading screen, opening screen, first-run name screen, logo splash.
    "room0",
    "acilis",
    "isimlik",
    "ilk_sahne",
    // Keyboard screen (white keys), its black-key twin and the chooser between them.
    "room261",
    "room261_siyah",
    "bemol_diyez_ac_kapa",
    // Name change: loading screen, then the name-change room.
    "yuklenme_ekrani",
    "isimlik_geriye",
    // Song game: hub, welcome screen, song list, no-connection screen.
    "ana_ekran",
    "merhabalik",
    "derslik_liste",
    "baglanti_yook",
    // Song rooms, by song number 1..12.
    "ders8_dombra",
    "ders3_fidayda",
    "ders6_cokertme",
    "ders10_alyazmalim",
    "ders4_adanali",
    "ders1_kasap_havasi",
    "ders5_misket",
    "ders2_odam_kirec_tutmuyor",
    "ders7_senbiraysin",
    "ders9_sivasin_yollarina",
    "ders_bonus1_kafifeden_kesesi",
    "ders_bonus2_yuksek_yuksek",
    // Result rooms, by song number 1..12.
    "puanlama_dom",
    "puanlama_fidayda",
    "puanlama_cokertme",
    "puanlama_alyazmalim",
    "puanlama_adanali",
    "puanlama_kasap",
    "puanlama_misket",
    "puanlama_odam",
    "puanlama_aysin",
    "puanlama_sivas",
    "puanlama_kadife",
    "puanlama_yuksek",
    // Song-game tutorial: pages, practice, completion.
    "egitim_odasi",
    "egitim_odasi_2",
    "tamamlandi_totorial",
    // Achievements page, help, video page, update news, end room.
    "basarimlar_sayfasi",
    "yardim_alani",
    "oda_videolar",
    "yeni_guncel_odasi",
    "bitti_oda",
    // The task screen: start into the song game, what-is-it, help.
    "gorev_ekrani",
};

// The screen the app enters at launch.
inline constexpr std::string_view kFirstScreen = "room0";

bool isScreenName(std::string_view name);

}  // namespace velmo::app
