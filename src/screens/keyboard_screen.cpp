#include "screens/keyboard_screen.hpp"

#include "screens/keyboard_tour.hpp"
#include "screens/placement.hpp"

namespace velmo::screens {
namespace {

// The keys band. The keyboard draws and registers at fixed layer coordinates, so it stands at the
// origin. The auto-bass stands before the note players, so that on its six keys `yanki` ends on the
// note, not the bass, and a bend reaches the melody; `cal` gives the screen its default voice.
constexpr Spot kWhiteKeys[] = {
    {"o_ses_kontrol", 0, 0}, {"baslar_kap", 166, 250},  {"cal", 0, 0},
    {"cal_karma", 0, 0},     {"yeni_sesler_cal", 0, 0},
};
// The keyboard in black-key mode: shorter white keys under nine playable black keys.
constexpr Spot kBlackKeys[] = {
    {"o_ses_kontrol_syh_acik", 0, 0}, {"baslar_kap", 166, 250}, {"cal", 0, 0}, {"cal_karma", 0, 0},
    {"yeni_sesler_cal", 0, 0},
};
// Bend and note names, after every note player, so a bend in the frame of a new note reaches that note.
// The bend key handler stands in the gap between the raising and the dropping bend keys.
constexpr Spot kBendAndNoteNames[] = {
    {"picC_al", 0, 0},
    {"object16", 5, 382},
    {"o_notal", 65, 452},
    {"o_c_on", 232, 250},
};

// The accent engine reads the accent pads' codes the keyboard registers; it shows nothing.
constexpr Spot kAccentEngine[] = {{"ataklar_cal", 0, 0}};

// The control band: the mode button at its right end. Each screen's mode button writes the black-key
// flag before `o_ses_ayarlama` reads it (on the black-key screen it makes the black-key player).
constexpr double kModeButtonX = 662, kModeButtonY = 258;
constexpr Spot kWhiteMode[] = {
    {"siyah_tus_kapali", kModeButtonX, kModeButtonY},
    {"o_ses_ayarlama", 0, 0},
};
constexpr Spot kBlackMode[] = {
    {"siyah_tus_acik", kModeButtonX, kModeButtonY},
    {"o_ses_ayarlama", 0, 0},
};
// The cloud drifts right across the middle of the band, behind every control and display it passes
// (its depth is on the backgrounds' side of the band), over the theme's backdrop. The
// title badge makes the nameplate on itself, in the top row between the panel openers and the vibration
// switch (the rhythm band needs its old place).
constexpr Spot kControlDecorations[] = {
    {"o_bulut1", 40, 150},
    {"org_rank_yazisi", 530, 26},
};
// The level keeper draws the level and the balance on a plate of their own, between the vibration
// switch and the language button of the top row, where it stands.
constexpr Spot kLevelKeeper[] = {
    {"level_sistemi", 648, 8},
};

// The rhythm band, between the swatch tray and the keys, for the whole rhythm section and the openers
// beside it: the panel openers in the top row; the two faders and the favourite pads at the left
// (under the menu's drop-down when it is open); the display in the middle with the gain knobs at its
// right, so that their levels (drawn 208 and 195 px to their left) land side by side in the display's
// bottom row, right of the voice plate, each followed by its word; under the display the
// mode tabs, bank switches and tempo minus and plus, then the ten style buttons (the bank-8 cover over
// the last two, which play nothing in that bank); the tempo knob with its zones, the wheel and the
// start/stop button at the right; in the control band, right of the accent pads, the bank info and
// variation buttons over the effect pads and the two list openers. Nothing reaches below y 322: the keys
// start at 323.
constexpr Slot kRhythmBand[] = {
    {"o_satin_al_reklamx", 226, 6, 44, 40, Role::Control, Placed::Now},
    {"o_tema_dugme", 272, 6, 44, 40, Role::Control, Placed::Now},
    {"o_video_ogreticisi", 318, 6, 44, 40, Role::Control, Placed::Now},
    {"o_ders_ac_ikonu", 364, 6, 44, 40, Role::Control, Placed::Now},
    // The achievements page's button, before the title badge.
    {"o_basarimlar2", 412, 6, 44, 40, Role::Control, Placed::Now},
    // The faders: the bar makes its handle at the top of its travel; zone 7 at the top, zone 1 at the
    // bottom, so a handle pushed up lights more lamps. The lamps stand in a column right of the travel.
    {"obj_HueBar", 14, 96, 40, 126, Role::Control, Placed::Now, 13, 63},
    {"obj_Slider", 14, 89, 26, 14, Role::Part, Placed::ByOwner, 13, 7},
    {"vol7", 14, 100, 26, 5, Role::Part, Placed::Now},
    {"vol6", 14, 119, 26, 5, Role::Part, Placed::Now},
    {"vol5", 14, 138, 26, 5, Role::Part, Placed::Now},
    {"vol4", 14, 157, 26, 5, Role::Part, Placed::Now},
    {"vol3", 14, 176, 26, 5, Role::Part, Placed::Now},
    {"vol2", 14, 195, 26, 5, Role::Part, Placed::Now},
    {"vol1", 14, 214, 26, 5, Role::Part, Placed::Now},
    {"o_ses_7", 43, 100, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_6", 43, 116, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_5", 43, 132, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_4", 43, 148, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_3", 43, 164, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_2", 43, 180, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_", 43, 196, 8, 8, Role::Lamp, Placed::Now},
    {"obj_Thing", 41, 210, 12, 12, Role::Lamp, Placed::Now, 6, 6},
    {"obj_HueBar33", 58, 96, 40, 126, Role::Control, Placed::Now, 13, 63},
    {"obj_Slider34", 58, 89, 26, 14, Role::Part, Placed::ByOwner, 13, 7},
    {"rit7", 58, 100, 26, 5, Role::Part, Placed::Now},
    {"rit6", 58, 119, 26, 5, Role::Part, Placed::Now},
    {"rit5", 58, 138, 26, 5, Role::Part, Placed::Now},
    {"rit4", 58, 157, 26, 5, Role::Part, Placed::Now},
    {"rit3", 58, 176, 26, 5, Role::Part, Placed::Now},
    {"rit2", 58, 195, 26, 5, Role::Part, Placed::Now},
    {"rit1", 58, 214, 26, 5, Role::Part, Placed::Now},
    {"o_ses_731", 87, 100, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_630", 87, 116, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_529", 87, 132, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_428", 87, 148, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_327", 87, 164, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_226", 87, 180, 8, 8, Role::Lamp, Placed::Now},
    {"o_ses_25", 87, 196, 8, 8, Role::Lamp, Placed::Now},
    {"obj_Thing32", 85, 210, 12, 12, Role::Lamp, Placed::Now, 6, 6},
    {"dpad1", 102, 96, 44, 40, Role::Control, Placed::Now, 22, 20},
    {"dpad2", 148, 96, 44, 40, Role::Control, Placed::Now, 22, 20},
    {"dpad3", 194, 96, 44, 40, Role::Control, Placed::Now, 22, 20},
    {"dpad4", 102, 140, 44, 40, Role::Control, Placed::Now, 22, 20},
    {"dpad5", 148, 140, 44, 40, Role::Control, Placed::Now, 22, 20},
    {"dpad6", 194, 140, 44, 40, Role::Control, Placed::Now, 22, 20},
    {"dpad7", 102, 184, 44, 40, Role::Control, Placed::Now, 22, 20},
    {"dpad8", 148, 184, 44, 40, Role::Control, Placed::Now, 22, 20},
    {"dpad9", 194, 184, 44, 40, Role::Control, Placed::Now, 22, 20},
    {"o_ekran2", 250, 96, 300, 64, Role::Display, Placed::Now},
    {"o_riti_ve_so_ust_kara", 250, 96, 300, 64, Role::Cover, Placed::Now},
    {"o_ekran_isik", 250, 96, 300, 64, Role::Display, Placed::Now},
    {"o_ekran_ritims", 258, 100, 150, 40, Role::Display, Placed::Now},
    {"o_ritt2", 414, 100, 50, 18, Role::Display, Placed::Now},
    {"bankalar", 414, 120, 50, 18, Role::Display, Placed::Now, 25, 9},
    {"aabankalar2", 414, 120, 50, 18, Role::Display, Placed::Later, 25, 9},  // made by bankalar
    {"o_yuz20", 470, 100, 72, 24, Role::Display, Placed::Now},
    {"o_ritt", 474, 127, 16, 12, Role::Display, Placed::Now},
    {"start_efeki", 251, 146, 20, 8, Role::Display, Placed::Now, 10, 4},
    {"o_cd", 505, 127, 30, 30, Role::Display, Placed::Now, 15, 15},
    {"o_ekran_ses", 256, 141, 106, 18, Role::Display, Placed::Now},
    // The gain knobs' levels (drawn by the knobs, from 367 and 424 along y 146..158) each followed
    // by the word that says what it is.
    {"o_bas_seviye_yazisi", 387, 145, 34, 14, Role::Display, Placed::Now},
    {"o_ritim_seviye_yazisi", 444, 144, 58, 14, Role::Display, Placed::Now},
    {"o_aaa", 244, 164, 40, 36, Role::Control, Placed::Now},
    {"o_bbb", 288, 164, 40, 36, Role::Control, Placed::Now},
    {"o_ccc", 332, 164, 40, 36, Role::Control, Placed::Now},
    {"bankA_acik", 376, 164, 40, 36, Role::Control, Placed::Now},
    {"bankB_kapali", 420, 164, 40, 36, Role::Control, Placed::Now},
    {"bankC_kapali", 464, 164, 40, 36, Role::Control, Placed::Now},
    {"bankD_kapali", 508, 164, 40, 36, Role::Control, Placed::Now},
    {"bankE_kapali", 552, 164, 40, 36, Role::Control, Placed::Now},
    // The update button between bank E and tempo minus, its shine over it, its badge on its corner.
    {"powder", 594, 164, 44, 36, Role::Control, Placed::Now},
    {"o_parlat_ikonu_o", 594, 164, 44, 36, Role::Lamp, Placed::Now},
    {"powder_logo", 624, 166, 12, 12, Role::Lamp, Placed::Now, 6, 6},
    {"o_kap_tusluklar", 628, 204, 92, 40, Role::Cover, Placed::Now},  // over styles 9 and 10
    {"eksi", 640, 164, 40, 36, Role::Control, Placed::Now},
    {"art_", 684, 164, 40, 36, Role::Control, Placed::Now},
    {"o_ak1", 274, 166, 8, 8, Role::Lamp, Placed::Now},
    {"o_ak2", 318, 166, 8, 8, Role::Lamp, Placed::Now},
    {"o_ak3", 362, 166, 8, 8, Role::Lamp, Placed::Now},
    {"o_riti_ust_bank", 244, 164, 348, 36, Role::Cover, Placed::Now},
    {"aa_1_bos", 244, 204, 44, 40, Role::Control, Placed::Now},
    {"aa_2_bos", 292, 204, 44, 40, Role::Control, Placed::Now},
    {"aa_3_bos", 340, 204, 44, 40, Role::Control, Placed::Now},
    {"aa_4_bos", 388, 204, 44, 40, Role::Control, Placed::Now},
    {"aa_5_bos", 436, 204, 44, 40, Role::Control, Placed::Now},
    {"aa_6_bos", 484, 204, 44, 40, Role::Control, Placed::Now},
    {"aa_7_bos", 532, 204, 44, 40, Role::Control, Placed::Now},
    {"aa_8_bos", 580, 204, 44, 40, Role::Control, Placed::Now},
    {"aa_9_bos", 628, 204, 44, 40, Role::Control, Placed::Now},
    {"aa_10_bos", 676, 204, 44, 40, Role::Control, Placed::Now},
    {"o_ritim_bass_tus", 562, 98, 44, 44, Role::Control, Placed::Now, 22, 22},
    {"o_bass_volume_arka", 562, 98, 44, 44, Role::Lamp, Placed::Now, 22, 22},
    {"o_ritim_volume_tus", 606, 98, 44, 44, Role::Control, Placed::Now, 22, 22},
    {"o_ritim_volume_arka", 606, 98, 44, 44, Role::Lamp, Placed::Now, 22, 22},
    // The tempo wheel is a ring round the tempo knob, turning about the knob's middle, so a finger
    // taken round the wheel points the knob round with it. The knob's touch area and the plus and
    // minus buttons turn the knob too; its square stays clear of the gain knobs and the row under it
    // whatever its turn. The zones lie on a circle round the knob, step -3 to the left, 0 straight up,
    // 5 down to the right, 30 degrees apart, so the knob's pointer meets one at a time. The wheel's
    // lights lie over it, and the hand pointer that shows how to turn it on its rim.
    {"o_teker_renk", 654, 91, 72, 72, Role::Control, Placed::Now, 36, 36},
    {"object23", 664, 101, 52, 52, Role::Part, Placed::Now, 26, 26},
    {"tek_2", 664, 101, 52, 52, Role::Part, Placed::Now, 26, 26},
    {"aa6", 666, 124, 6, 6, Role::Part, Placed::Now},
    {"aa5", 668.8, 113.5, 6, 6, Role::Part, Placed::Now},
    {"aa4", 676.5, 105.8, 6, 6, Role::Part, Placed::Now},
    {"aa7duz", 687, 103, 6, 6, Role::Part, Placed::Now},
    {"aa1", 697.5, 105.8, 6, 6, Role::Part, Placed::Now},
    {"aa2", 705.2, 113.5, 6, 6, Role::Part, Placed::Now},
    {"aa3", 708, 124, 6, 6, Role::Part, Placed::Now},
    {"ab3", 705.2, 134.5, 6, 6, Role::Part, Placed::Now},
    {"ab4", 697.5, 142.2, 6, 6, Role::Part, Placed::Now},
    {"o_teker_arka_efek", 654, 91, 72, 72, Role::Lamp, Placed::Now, 36, 36},
    {"o_teker_parla_efekt", 654, 91, 72, 72, Role::Lamp, Placed::Now, 36, 36},
    {"o_tker_eli", 702, 138, 20, 22, Role::Lamp, Placed::Now},
    // The tempo dial right of the wheel, its ring over it, its eight marks round it every 45 degrees
    // (60 lower left, rising clockwise), its indicator under it, clear of the start/stop button.
    {"o_tekerlek_1", 732, 98, 40, 40, Role::Control, Placed::Now, 20, 20},
    {"o_halka", 732, 98, 40, 40, Role::Lamp, Placed::Now, 20, 20},
    {"teke60", 739.1, 124.9, 6, 6, Role::Part, Placed::Now},
    {"teker70", 735, 115, 6, 6, Role::Part, Placed::Now},
    {"teker80", 739.1, 105.1, 6, 6, Role::Part, Placed::Now},
    {"teker90", 749, 101, 6, 6, Role::Part, Placed::Now},
    {"teker100", 758.9, 105.1, 6, 6, Role::Part, Placed::Now},
    {"teker110", 763, 115, 6, 6, Role::Part, Placed::Now},
    {"teker120", 758.9, 124.9, 6, 6, Role::Part, Placed::Now},
    {"teker130", 749, 129, 6, 6, Role::Part, Placed::Now},
    {"ritim_kod_test", 770, 142, 28, 28, Role::Display, Placed::Now, 14, 14},
    // The wheel's banner slides over the band on purpose: it starts at the right edge and rests from
    // its seventh frame, 630 px further left, under the favourite pads and above the accent pads.
    {"o_teker_bilgi", 732, 225, 136, 24, Role::Cover, Placed::Now},
    {"stopp", 728, 172, 64, 64, Role::Control, Placed::Now},
    {"b_a", 298, 248, 40, 36, Role::Control, Placed::Now},
    {"b_b", 342, 248, 40, 36, Role::Control, Placed::Now},
    {"b_c", 386, 248, 40, 36, Role::Control, Placed::Now},
    {"b_d", 430, 248, 40, 36, Role::Control, Placed::Now},
    {"b_e", 474, 248, 40, 36, Role::Control, Placed::Now},
    {"o_varvar1", 518, 248, 40, 36, Role::Control, Placed::Now},
    {"o_varvar2", 562, 248, 40, 36, Role::Control, Placed::Now},
    {"o_varvar3", 606, 248, 40, 36, Role::Control, Placed::Now},
    {"cosku", 298, 286, 40, 36, Role::Control, Placed::Now},
    {"islik", 342, 286, 40, 36, Role::Control, Placed::Now},
    {"zilgit", 386, 286, 40, 36, Role::Control, Placed::Now},
    {"ziller", 430, 286, 40, 36, Role::Control, Placed::Now},
    {"cosku_yaz", 300, 292, 36, 22, Role::Lamp, Placed::Now},
    {"o_ses_acma_dugme", 474, 286, 84, 36, Role::Control, Placed::Now},
    {"o_ritim_acma_dugme", 562, 286, 84, 36, Role::Control, Placed::Now},
    // The voice bank's switches in the one free row, under the menu button, above the faders and pads
    // (under the menu's drop-down when it is open), bank A open.
    {"sesbank_a_acik", 2, 48, 44, 40, Role::Control, Placed::Now},
    {"sesbank_b_kapali", 49, 48, 44, 40, Role::Control, Placed::Now},
    {"sesbank_c_kapali", 96, 48, 44, 40, Role::Control, Placed::Now},
    {"sesbank_d_kapali", 143, 48, 44, 40, Role::Control, Placed::Now},
    {"sesbank_e_kapali", 190, 48, 44, 40, Role::Control, Placed::Now},
    // The top-right corner: the intro button, then the tour's note-name key under its hint.
    {"o_tanitim_kapali", 714, 48, 42, 40, Role::Control, Placed::Now},
    {"tus_aca", 758, 48, 42, 40, Role::Control, Placed::Now},
    {"tus_kapa_isik", 758, 48, 42, 40, Role::Lamp, Placed::Now},
};

// The voice bank's ten places, on its strip, in the row under the menu between the bank switches and
// the intro button; the swatch tray opens below them, over the display. The bank's
// letter plate lies on the display, seen only offline, when the display's cover is down.
constexpr double kBankRowX = 240, kBankRowY = 70, kPlaceX = 242, kPlaceStep = 47, kPlaceY = 54;
constexpr Slot kVoiceBank[] = {
    {"ses_bank", kBankRowX, kBankRowY, 470, 18, Role::Display, Placed::Now},
    {"s1", kPlaceX, kPlaceY, 44, 36, Role::Control, Placed::Now},
    {"s2", kPlaceX + kPlaceStep, kPlaceY, 44, 36, Role::Control, Placed::Now},
    {"s3", kPlaceX + 2 * kPlaceStep, kPlaceY, 44, 36, Role::Control, Placed::Now},
    {"s4", kPlaceX + 3 * kPlaceStep, kPlaceY, 44, 36, Role::Control, Placed::Now},
    {"s5", kPlaceX + 4 * kPlaceStep, kPlaceY, 44, 36, Role::Control, Placed::Now},
    {"s6", kPlaceX + 5 * kPlaceStep, kPlaceY, 44, 36, Role::Control, Placed::Now},
    {"s7", kPlaceX + 6 * kPlaceStep, kPlaceY, 44, 36, Role::Control, Placed::Now},
    {"s8", kPlaceX + 7 * kPlaceStep, kPlaceY, 44, 36, Role::Control, Placed::Now},
    {"s9", kPlaceX + 8 * kPlaceStep, kPlaceY, 44, 36, Role::Control, Placed::Now},
    {"s10", kPlaceX + 9 * kPlaceStep, kPlaceY, 44, 36, Role::Control, Placed::Now},
    {"o_a_bank", 458, 128, 40, 28, Role::Cover, Placed::Now},
};

// The top band above the control band: the themed background and its decorations, the menu button,
// logo and back button on the left, the swatch tray over the display, the vibration and language switches on
// the right. The menu opens down from its button, the settings picture in the middle. The vibration
// area covers the keys. Background first: its creation brings back the saved theme.
constexpr double kTop = 8, kTray = 92, kSwatchX = 384, kSwatchStep = 42, kSwatchRow = 36, kItemsX = 20,
                 kItemsY = 62, kItemStep = 44;
constexpr Spot kTopBand[] = {
    {"arkaplans", 0, 0},
    {"renkler_ayar", 0, 0},
    {"o_arkaplan1", 0, 238},
    {"o_camlar", 0, 0},
    // The lamp of the yellow theme hangs in the empty middle of the band, below the swatch tray.
    {"o_lamba", 330, 94},
    {"o_cam_parlaklik", 320, 0},
    {"tilt_drudurucu", -16, 0},
    {"tilt_drudurucu", 800, 0},
    {"o_sus_1", 115, 26},
    {"neonlar", 0, 235},
    {"o_as_ekran_sesleri", 250, 96},
    {"banka_ekrani", 250, 96},
    // The menu.
    {"o_ilitism", 10, kTop},
    {"o_v_logo", 60, kTop},
    {"o_gerisa", 176, kTop},
    {"o_ekran_arka_kapali", 10, 52},
    {"o_face_kapali", kItemsX, kItemsY},
    {"o_web_kapali", kItemsX, kItemsY + kItemStep},
    {"o_ayarlar_kapali", kItemsX, kItemsY + 2 * kItemStep},
    {"o_cikistusu_kapali", kItemsX, kItemsY + 3 * kItemStep},
    {"redist_kapali", 250, 96},
    // The swatch tray, open at every start of the screen until its back button closes it. It lies
    // over the display, which answers no touch, in two rows under the voice bank's slots, so every
    // slot answers from the first frame: the caption and four swatches, then three and the back button.
    {"o_arkaplan_yazilar", 250, kTray},
    {"o_kirmizi", kSwatchX, kTray},
    {"o_sari", kSwatchX + kSwatchStep, kTray},
    {"o_yesil", kSwatchX + 2 * kSwatchStep, kTray},
    {"o_mavi", kSwatchX + 3 * kSwatchStep, kTray},
    {"o_mor", kSwatchX, kTray + kSwatchRow},
    {"o_pembe", kSwatchX + kSwatchStep, kTray + kSwatchRow},
    {"o_yavruagzi", kSwatchX + 2 * kSwatchStep, kTray + kSwatchRow},
    {"o_geriy", kSwatchX + 3 * kSwatchStep, kTray + kSwatchRow},
    // The theme knob under the note-name key, which hides it until the key's first release.
    {"object30", 779, 68},
    // The vibration area before the switch, which shows or hides it.
    {"titresim_alani", 0, 320},
    {"o_titresim_kapali", 600, kTop},
    {"dil_sec_orgta", 704, kTop},
    {"o_menu_dugme", 0, 0},
};

// The theme-following skins: a trim along the keys' top edge and the theme's name plate in the free
// corner of the control band, under the black-key switch. The key numbers are not placed: the keys'
// foot holds the note names.
constexpr Spot kThemeSkins[] = {
    {"altin_tus", 64, 317},
    {"tema_isim", 652, 301},
};

// The see-you-soon picture the update button's closing fade brings out, over the middle of the screen.
constexpr Spot kUpdateFarewell[] = {{"o_gorusmek_uzere_acma", 400, 200}};

// The chooser: black keys on or off.
constexpr Spot kChooser[] = {
    {"bemol_arka", 0, 0},
    {"bemol_baslik", 240, 80},
    {"bemol_ac", 150, 200},
    {"bemol_kapa", 430, 200},
};

}  // namespace

std::span<const Slot> rhythmBandPlan() {
  return kRhythmBand;
}

std::span<const Slot> voiceBankPlan() {
  return kVoiceBank;
}

void layOutKeyboardScreens(core::ScreenRegistry& screens) {
  place(screens, kKeyboardScreen, kWhiteKeys);
  place(screens, kKeyboardScreen, kBendAndNoteNames);
  place(screens, kKeyboardScreen, kWhiteMode);
  place(screens, kKeyboardScreen, kControlDecorations);
  place(screens, kKeyboardScreen, kLevelKeeper);
  place(screens, kKeyboardScreen, kTopBand);
  layOutKeyboardTour(screens, kKeyboardScreen);
  place(screens, kKeyboardScreen, kRhythmBand);
  place(screens, kKeyboardScreen, kAccentEngine);
  place(screens, kKeyboardScreen, kVoiceBank);
  place(screens, kKeyboardScreen, kThemeSkins);
  place(screens, kKeyboardScreen, kUpdateFarewell);
  layOutIntroPages(screens, kKeyboardScreen);

  place(screens, kBlackKeyScreen, kBlackKeys);
  place(screens, kBlackKeyScreen, kBlackMode);
  place(screens, kBlackKeyScreen, kBendAndNoteNames);
  place(screens, kBlackKeyScreen, kTopBand);
  place(screens, kBlackKeyScreen, kRhythmBand);
  place(screens, kBlackKeyScreen, kAccentEngine);
  place(screens, kBlackKeyScreen, kVoiceBank);
  place(screens, kBlackKeyScreen, kThemeSkins);
  layOutIntroPages(screens, kBlackKeyScreen);

  place(screens, kChooserScreen, kChooser);
}

}  // namespace velmo::screens
