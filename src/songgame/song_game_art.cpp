/*
 * Registers the song game's pictures and the two kinds that choose theirs in code. The word labels
 * find their language pictures through their row in a table and choose again every step, while the
 * result title compares the screen with the song table once. The backdrops use the plain base
 * object.
 */
#include "songgame/song_game_art.hpp"

#include <string_view>

#include "app/context.hpp"
#include "app/language.hpp"
#include "songgame/song_table.hpp"

namespace velmo::songgame {
namespace {

// Behind everything of its screen.
constexpr double kBackdropDepth = 100000;

struct Label {
  const char* kind;
  const char* turkish;
  const char* english;
  const char* arabic;
  bool waitsForTheList;
};
// A label's position here is its row(), because the registration below counts in the same order.
constexpr Label kLabels[] = {
    {"o_etiket_puan", "etiket_puan_tr", "etiket_puan_ing", "etiket_puan_ar", false},
    {"o_etiket_en_iyi", "etiket_en_iyi_tr", "etiket_en_iyi_ing", "etiket_en_iyi_ar", false},
    {kListBestLabel, "liste_en_iyi_tr", "liste_en_iyi_ing", "liste_en_iyi_ar", true},
    {kListLegendLabel, "liste_efsane_tr", "liste_efsane_ing", "liste_efsane_ar", true},
};

class WordLabel : public app::Object {
 public:
  void onCreate() override {
    showInTheLanguage();
    // The picture is set first, because a sleeping label takes no steps until it is woken.
    if (label().waitsForTheList) world().deactivate(*this);
  }
  void onStep() override { showInTheLanguage(); }

 private:
  const Label& label() const { return kLabels[static_cast<std::size_t>(row())]; }
  void showInTheLanguage() {
    setPicture(app::byLanguage(g().dil, label().turkish, label().english, label().arabic));
  }
};

// The title picture of the song whose result room this is, chosen once: the room is known at creation.
// Fidayda's room keeps its own picture.
class ResultTitle : public app::Object {
 public:
  void onCreate() override {
    // The string_view makes this a comparison of text, not of addresses; with no match the
    // registered picture stays.
    for (const SongRow& song : songRows())
      if (world().screen() == std::string_view(song.resultRoom) && *song.title) setPicture(song.title);
  }
};

}  // namespace

void registerSongGameArtKinds(core::KindRegistry& kinds) {
  kinds.add<app::Object>("o_sarki_arka").picture("sarki_oyunu_arka").depth(kBackdropDepth);
  kinds.add<app::Object>("o_sonuc_arka").picture("sonuc_arka").depth(kBackdropDepth);
  kinds.add<ResultTitle>("o_sonuc_basligi").picture("log_fidayda").depth(-20);
  int row = 0;
  for (const Label& l : kLabels) kinds.add<WordLabel>(l.kind, row++).picture(l.english).depth(-20);
}

}  // namespace velmo::songgame
