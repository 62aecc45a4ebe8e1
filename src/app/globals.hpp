#pragma once
// The values shared by the app's objects. They live for the whole run, survive every screen change and
// restart, and are all 0 at launch; objects give them their first values in their creation steps.
// Everything is a real number, as the objects treat it, except the handle of the last note.
//
// Field names are the names the objects use for these values; the headless driver reads and writes
// them by those names through the table in globals.cpp (getGlobal / setGlobal).

#include <span>
#include <string_view>
#include <variant>

#include "platform/audio/sound.hpp"

namespace velmo::app {

struct Globals {
  // --- Keyboard and voices ---
  double nota = 0;                             // current voice id, 1..50; 5 at each keyboard-screen start
  audio::SoundHandle yanki = audio::kNoSound;  // sample started last, re-pitched by the bend keys
  double siyahlar = 0;                         // 1 while the black keys are playable
  double ses = 0;                              // nudge level of the letter-key practice keyboard
  double sesbank = 0;                          // open voice bank, 1..5
  double kay_yazi = 0;                         // the lists' swipe demo has run to its end

  // --- Favourite slots (one favourite id per pad, 0 empty) and assignment ---
  double aktifet = 0;
  double aktifet2 = 0;
  double aktifet3 = 0;
  double aktifet4 = 0;
  double aktifet5 = 0;
  double aktifet6 = 0;
  double aktifet7 = 0;
  double aktifet8 = 0;
  double aktifet9 = 0;
  double sabitle = 0;        // 1 while assignment mode is on
  double ritimsayi = 0;      // favourite id of the list entry released last
  double dpadsil_mavi = 0;   // 1 asks the blue pad marker to remove itself
  double dpadsil_pembe = 0;  // 1 asks the pink pad marker to remove itself

  // --- Shell: language, theme, vibration, menu, tour ---
  double dil = 0;         // 0 Turkish, 1 English, 2 Arabic
  double renk = 0;        // colour theme index, 0..12
  double titres = 0;      // vibration flag
  double kapatbunu = 0;   // 1 while the menu or the intro pages are open (hides the knob labels)
  double yok = 0;         // nickname-confirmed flag in the start chain, tour-dismissed flag on the keyboard
  double sayfa = 0;       // intro page shown, 0 closed, 1..5
  double kararti_ac = 0;  // darkening flag of the decorations
  double ucal = 0;        // phase of the pink glow: 0 fading in, 1 fading out

  // --- Shell: nickname titles ---
  double isim = 0;       // nickname id, 0..34
  double ulke = 0;       // country shown by the country unlock question, 0 none, 1..6
  double ulkelerim = 0;  // 1 once the country titles are unlocked

  // --- Shell: one-time notices and visit rewards ---
  double bitti = 0;              // update news opened
  double gunc_bitti4b = 0;       // update notice seen
  double wgunc_bitti4b = 0;      // two-step notice seen
  double parlatreklam = 0;       // glowing promo seen
  double qorvit_logo_kazan = 0;  // web-page visit reward taken
  double insta_logo_kazan = 0;   // Instagram visit reward taken

  // --- Rhythm section ---
  double abank = 0;               // rhythm bank, 1..8
  double kapkap = 0;              // rhythm running flag
  double drv = 0;                 // tempo step, -3..5 in normal use
  double atak = 0;                // accent set written by the last rhythm player
  double varvar = 0;              // classic rhythm index, 0..9 (other values play nothing)
  double hizlanti = 0;            // fast cycle of the wheel shine
  double arka_teker = 0;          // wheel back light: 1 fading in, 0 fading out, 2 off
  double arka_teker_ef = 0;       // wheel shine: 1 fading in, 0 fading out, 2 off
  double ritim_hizim = 0;         // tempo dial value, 60..130
  double halka_goster = 0;        // 1 while the tempo dial is held
  double ses_lamba_sayisi = 0;    // lamp count of the voice fader
  double ritim_lamba_sayisi = 0;  // lamp count of the rhythm fader

  // --- Ad unlock groups: 1..4 voice groups, 5..11 rhythm groups; 1 unlocked ---
  double reklam_1 = 0;
  double reklam_2 = 0;
  double reklam_3 = 0;
  double reklam_4 = 0;
  double reklam_5 = 0;
  double reklam_6 = 0;
  double reklam_7 = 0;
  double reklam_8 = 0;
  double reklam_9 = 0;
  double reklam_10 = 0;
  double reklam_11 = 0;

  // --- Song run ---
  double oda = 0;         // song number, 1..12
  double ak = 0;          // note speed: 0, 1, 2 running, 4 paused
  double skor = 0;        // score of the run
  double sol = 0;         // 1 once the song has started
  double buyut = 0;       // countdown pictures may grow and fade
  double kucul = 0;       // the press hint fades out
  double combox = 0;      // 1 inside a combo window
  double skorcombo = 0;   // hits in the current combo window
  double fikom = 0;       // 1 in the Fidayda song room
  double fidaykombo = 0;  // Fidayda combo count
  double zorluk = 0;      // hard mode touched in this run
  double zorpuan = 0;     // hard points
  double yokol = 0;       // set by every pause, cleared by every new falling sparkle
  double degis = 0;       // 1 once the pause menu has closed again (pause effect rests)

  // --- First-visit flags of the song rooms, numbered in song-card order ---
  double aaders_x1 = 0;
  double aaders_x2 = 0;
  double aaders_x3 = 0;
  double aaders_x4 = 0;
  double aaders_x5 = 0;
  double aaders_x6 = 0;
  double aaders_x7 = 0;
  double aaders_x8 = 0;
  double aaders_x9 = 0;
  double aaders_x10 = 0;
  double aaders_x11 = 0;
  double aaders_x12 = 0;

  // --- Results: song index (song number - 1) and best score per song ---
  double muc = 0;
  double hs_dombira = 0;
  double hs_fidayda = 0;
  double hs_cokertme = 0;
  double hs_alyaz = 0;
  double hs_adanaliyim = 0;
  double hs_kasap = 0;
  double hs_mis = 0;
  double hs_odam = 0;
  double hs_aysin = 0;
  double hs_sivas = 0;
  double hs_kadife = 0;
  double hs_yuksek = 0;

  // --- Replay flags of the result rooms, by song number 1..12 (0 = play this song again) ---
  double dddd = 0;
  double ffff = 0;
  double cccc = 0;
  double alalal = 0;
  double adadad = 0;
  double kkkkk = 0;
  double mmmm = 0;
  double oooo = 0;
  double ayayay = 0;
  double ssss = 0;
  double kakaka = 0;
  double yyyy = 0;

  // --- Song list: welcome seen, and the open counter of each song card ---
  double tani = 0;
  double xadanali = 0;
  double xalyazmalim = 0;
  double xcokertme = 0;
  double xdombira = 0;
  double xfidayda = 0;
  double xkasap = 0;
  double xmisket = 0;
  double xodam = 0;
  double xsen = 0;
  double xyoll = 0;
  double xkadife = 0;
  double xyuksek = 0;

  // --- Achievements ---
  double doom = 0;
  double alyazm = 0;
  double kasa = 0;
  double fiday = 0;
  double xxsen = 0;
  double kirec = 0;
  double mis = 0;
  double rank = 0;
  double efsaneyim = 0;
  double efsaneyimkapat = 0;
  double fanorg = 0;
  double fanorgkapat = 0;
  double d1 = 0;            // song index of the first-completion trigger that started last
  double basarim_geri = 0;  // where the achievements page goes back to: 0 hub, 1 or 2 a keyboard screen

  // --- Player level ---
  double levelt = 0;  // 0..99
  double atlat = 0;   // visits since the last level, 0..4

  // --- Song-game tutorial ---
  double acco = 0;   // the tap prompt is due
  double kappa = 0;  // the demo note fades out

  // --- Points and ownership ---
  double vpara = 0;        // points balance, 0..9999
  double hediye_ikon = 0;  // welcome gift taken
  double izledipuan = 0;   // an earn tile has paid since it was created
  // Paid themes 4, 5, 1, 2, 3.
  double satinal_donustur = 0;
  double satinal_donustur2 = 0;
  double satinal_donustur3 = 0;
  double satinal_donustur4 = 0;
  double satinal_donustur5 = 0;
  // Rhythm packs 12, 15, 20, 7, 8.
  double satinal_donustur_ritim_1 = 0;
  double satinal_donustur_ritim_2 = 0;
  double satinal_donustur_ritim_3 = 0;
  double satinal_donustur_ritim_4 = 0;
  double satinal_donustur_ritim_5 = 0;
  // Rhythm pack N, for the packs not above.
  double satinal_donustur_ritim_x1 = 0;
  double satinal_donustur_ritim_x2 = 0;
  double satinal_donustur_ritim_x3 = 0;
  double satinal_donustur_ritim_x4 = 0;
  double satinal_donustur_ritim_x5 = 0;
  double satinal_donustur_ritim_x6 = 0;
  double satinal_donustur_ritim_x9 = 0;
  double satinal_donustur_ritim_x10 = 0;
  double satinal_donustur_ritim_x11 = 0;
  double satinal_donustur_ritim_x13 = 0;
  double satinal_donustur_ritim_x14 = 0;
  double satinal_donustur_ritim_x16 = 0;
  double satinal_donustur_ritim_x17 = 0;
  double satinal_donustur_ritim_x18 = 0;
  double satinal_donustur_ritim_x19 = 0;
  // Rhythm sets.
  double v_arabesk_set = 0;
  double v_halaylar_set = 0;
  double v_oyunhavasi_set = 0;
};

// One row of the name table: a real-valued member, or the sound handle member.
using GlobalMember = std::variant<double Globals::*, audio::SoundHandle Globals::*>;
struct GlobalField {
  std::string_view name;
  GlobalMember member;
};

// Every field of Globals, once each, in declaration order.
std::span<const GlobalField> globalFields();
const GlobalField* findGlobal(std::string_view name);

// false for an unknown name. A sound handle reads as its number.
bool getGlobal(const Globals& globals, std::string_view name, double& out);
// false for an unknown name, and for a handle that is not a whole number from 0 up (exactly representable).
bool setGlobal(Globals& globals, std::string_view name, double value);

}  // namespace velmo::app
