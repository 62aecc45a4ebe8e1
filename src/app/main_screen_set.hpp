#pragma once
// The main-screen set: the keyboard-screen kinds that every overlay panel freezes while it is open.
// Panels are built inside the keyboard screen, and a touch reaches objects whatever their depth, so an
// opener deactivates the set (frozen, hidden, deaf; all state kept) and a closer reactivates it. Kinds
// not built yet, or not on the current screen, are passed over; reactivation never creates anything.

#include <array>
#include <string_view>

#include "platform/core/world.hpp"

namespace velmo::app {

inline constexpr std::array<std::string_view, 55> kMainScreenSet = {
    // Panel openers and entry buttons.
    "o_ses_acma_dugme",
    "o_ritim_acma_dugme",
    "o_satin_al_reklamx",
    "o_tema_dugme",
    "o_basarimlar2",
    "o_ders_ac_ikonu",
    "o_video_ogreticisi",
    "org_rank_yazisi",
    // The shell's controls.
    "o_ilitism",
    "dil_sec_orgta",
    "o_tanitim_kapali",
    "o_titresim_acik",
    "o_titresim_kapali",
    "powder",
    // The keyboard, its note players, auto-bass and note-name switch, black keys.
    "o_ses_kontrol",
    "cal",
    "cal_karma",
    "yeni_sesler_cal",
    "baslar_cal",
    "o_c_on",
    "o_c_off",
    "cal_siyah",
    "siyah_tus_acik",
    "siyah_tus_kapali",
    // The favourite pads.
    "dpad1",
    "dpad2",
    "dpad3",
    "dpad4",
    "dpad5",
    "dpad6",
    "dpad7",
    "dpad8",
    "dpad9",
    // The rhythm controls: start/stop, tempo knob and wheel, six of the nine tempo zones, the classic
    // variations in both forms, the gain knobs and the accent engine.
    "stopp",
    "tek_2",
    "object23",
    "o_teker_renk",
    "o_teker_arka_efek",
    "art_",
    "eksi",
    "aa1",
    "aa2",
    "aa3",
    "aa4",
    "aa5",
    "aa7duz",
    "o_varvar1",
    "o_varvar1_acik",
    "o_varvar2",
    "o_varvar2_acik",
    "o_varvar3",
    "o_varvar3_acik",
    "o_ritim_bass_tus",
    "o_ritim_volume_tus",
    "ataklar_cal",
};

// Deactivating a set already deactivated changes nothing, so a sub-panel may open over another.
void deactivateMainScreenSet(core::World& world);
void reactivateMainScreenSet(core::World& world);

}  // namespace velmo::app
