/*
 * Builds the three rhythm sets from one table, kPieces, whose row number is given to each SetPiece
 * at registration and read back through row(). Creating a base makes its badges and front, and the
 * base of Oyun havasi also makes the base of Halaylar, so one strip entry brings in two sets.
 * Pieces grow by their own rows, the front sells through spendPoints, and restartSetBadges finds
 * the badges through the list of what the base made.
 */
#include "shop/set_tiles.hpp"

#include "app/language.hpp"
#include "shop/pack_table.hpp"

namespace velmo::shop {
namespace {

using G = app::Globals;

constexpr app::PointsValue kArabeskWrites[] = {
    &G::v_arabesk_set,
    &G::vpara,
    &G::satinal_donustur_ritim_x1,
    &G::satinal_donustur_ritim_x4,
    &G::satinal_donustur_ritim_4,
    &G::satinal_donustur_ritim_x10,
    &G::satinal_donustur_ritim_x5,
    &G::satinal_donustur_ritim_x11,
};
constexpr app::PointsValue kOyunHavasiWrites[] = {
    &G::v_oyunhavasi_set,           &G::vpara,
    &G::satinal_donustur_ritim_5,   &G::satinal_donustur_ritim_1,
    &G::satinal_donustur_ritim_x14, &G::satinal_donustur_ritim_x17,
};
constexpr app::PointsValue kHalaylarWrites[] = {
    &G::v_halaylar_set,
    &G::vpara,
    &G::satinal_donustur_ritim_x6,
    &G::satinal_donustur_ritim_x2,
    &G::satinal_donustur_ritim_2,
    &G::satinal_donustur_ritim_x16,
};
// Indexes kSets, so the two must keep the same order, or a front would charge and mark another
// set.
enum SetIndex { kArabesk, kOyunHavasi, kHalaylar };
constexpr RhythmSet kSets[] = {
    {"Arabesk", &G::v_arabesk_set, 400, kArabeskWrites},
    {"Oyun havasi", &G::v_oyunhavasi_set, 300, kOyunHavasiWrites},
    {"Halaylar", &G::v_halaylar_set, 300, kHalaylarWrites},
};

// Held at 1 from above 0.9, by a slow step; the large badge the same way up to 1.4.
constexpr PopGrowth kGrowBy01{0, 0.1, 1, 0, 1};
constexpr PopGrowth kFromPoint8By01{0.8, 0.1, 1, 0, 1};
constexpr PopGrowth kEased{0.8, 0.06, 0.9, 0.006, 1};
constexpr PopGrowth kEasedLarge{0, 0.06, 1.3, 0.006, 1.4};

enum class Role { Base, Badge, Front };
struct Made {
  const char* kind;
  double dx, dy;  // from the base
};
struct PieceRow {
  const char* kind;
  SetIndex set;
  Role role;
  double depth;
  PopGrowth growth;
  int delay;
  const char* tr;  // its picture by language (a front's); the only one when en is null
  const char* en;
  const char* ar;
  // Unfilled places are null and the loops stop at the first one; a full list of four, as
  // o_arabesk_set_2 has, ends with the array instead.
  Made made[4];  // what a base makes at its creation, in order
  char trigger;  // the trigger state ('A' or 'B') that restarts this base's badges; 0 for none
};
// The kind names do not follow the sets: o_arabesk_set_2 and its parts belong to Oyun havasi, the
// o_arabik kinds to Halaylar. Go by the set column.
constexpr PieceRow kPieces[] = {
    {"o_arabesk_set_kare",
     kArabesk,
     Role::Base,
     -1111118,
     kGrowBy02,
     9,
     "arabesk_set_kare",
     nullptr,
     nullptr,
     {{"o_arabesk_set_kare_2", 0, 0}, {"o_arabesk_set_kare_3", 0, 0}},
     'B'},
    {"o_arabesk_set_kare_2",
     kArabesk,
     Role::Badge,
     -1111119,
     kGrowBy01,
     9,
     "arabesk_set_rozet",
     nullptr,
     nullptr,
     {},
     0},
    {"o_arabesk_set_kare_3",
     kArabesk,
     Role::Front,
     -1111120,
     kGrowBy02,
     9,
     "arabesk_set_arka2",
     "arabesk_arka_3_tanitim_ing",
     "arabesk_arka_3_tanitim_ar",
     {},
     0},
    {"o_arabesk_set_2",
     kOyunHavasi,
     Role::Base,
     -1111118,
     kGrowBy02,
     12,
     "oyunhavasi_set_kare",
     nullptr,
     nullptr,
     {{"o_arabesk_set_2_2", -65, 50},
      {"o_arabesk_set_2_2b", -65, 50},
      {"o_arabesk_set_2_3", 0, 0},
      {"o_arabik_set_kare", 1193, 210}},
     'A'},
    {"o_arabesk_set_2_2",
     kOyunHavasi,
     Role::Badge,
     -1111119,
     kFromPoint8By01,
     12,
     "oyunhavasi_set_rozet",
     nullptr,
     nullptr,
     {},
     0},
    {"o_arabesk_set_2_2b",
     kOyunHavasi,
     Role::Badge,
     -1111119,
     kEased,
     12,
     "oyunhavasi_set_fiyat",
     nullptr,
     nullptr,
     {},
     0},
    {"o_arabesk_set_2_3",
     kOyunHavasi,
     Role::Front,
     -1111120,
     kGrowBy02,
     12,
     "oyunhavasi_set_arka3",
     "oyunhavasi_set_arka_ing",
     "oyunhavasi_set_arka_ar",
     {},
     0},
    {"o_arabik_set_kare",
     kHalaylar,
     Role::Base,
     -1111118,
     kGrowBy02,
     0,
     "halaylar_set_kare",
     nullptr,
     nullptr,
     {{"o_arabik_set_kare_2", 0, 0}, {"o_arabik_set_kare_3", 0, 0}, {"o_arabik_set_2b", -57, 10}},
     'B'},
    {"o_arabik_set_kare_2",
     kHalaylar,
     Role::Badge,
     -1111119,
     kEased,
     0,
     "halaylar_set_rozet",
     nullptr,
     nullptr,
     {},
     0},
    {"o_arabik_set_kare_3",
     kHalaylar,
     Role::Front,
     -1111120,
     kEased,
     0,
     "arabik_arka_3",
     "arabik_arka_3_ing",
     "arabik_arka_3_ar",
     {},
     0},
    {"o_arabik_set_2b",
     kHalaylar,
     Role::Badge,
     -1111120,
     kEasedLarge,
     0,
     "halaylar_set_yildiz",
     nullptr,
     nullptr,
     {},
     0},
};
constexpr int kPopTimer = 0;

// The one position given in the table as a place of its own rather than an offset.
constexpr const char* kFixedPlace = "o_arabik_set_kare";

}  // namespace

std::span<const RhythmSet> rhythmSets() {
  return kSets;
}

void SetPiece::onCreate() {
  StripButton::onCreate();
  const PieceRow& p = kPieces[row()];
  depth = p.depth;
  pop_.begin(*this, p.growth, p.delay, kPopTimer);
  for (const Made& m : p.made) {
    if (!m.kind) break;
    // Compared as string_view because equal literals need not share an address. The Halaylar base
    // goes to 1193, 210 wherever this base stands, while a badge at offset -65, 50 from a base at
    // 920, 210 lands at 855, 260.
    const bool fixed = std::string_view(m.kind) == kFixedPlace;
    world().create(m.kind, fixed ? m.dx : x + m.dx, fixed ? m.dy : y + m.dy);
  }
}

void SetPiece::onStep() {
  // Not the strip's own growth: each piece grows by its row here.
  const PieceRow& p = kPieces[row()];
  pop_.step(*this, p.growth);
  // Pieces without an English name keep the picture they were registered with, so no null name
  // reaches byLanguage.
  if (p.en) setPicture(app::byLanguage(g().dil, p.tr, p.en, p.ar));
}

void SetPiece::onTimer(int index) {
  // The pop-in was given this timer's number along with the row's delay, so another timer added to
  // this class needs a different index.
  if (index == kPopTimer) pop_.startGrowing();
}

void SetPiece::onTap() {
  const PieceRow& p = kPieces[row()];
  const RhythmSet& set = kSets[p.set];
  // The flag check keeps an owned set from being charged again. Bases and badges inherit the tap
  // handling too, but do nothing with it.
  if (p.role != Role::Front || g().*set.bought != 0) return;
  app::spendPoints(context(), settings(), set.price, set.writes);
}

void SetPiece::onDrawOverlay(gfx::Canvas& canvas) {
  const PieceRow& p = kPieces[row()];
  if (p.role != Role::Front || g().*kSets[p.set].bought != 1) return;
  canvas.sprite(world().pictures().find("v_money_satinal_buton_alindi"), 0, x + 2, y + 108);
  canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
  canvas.setFont("senin_inin_font_orta");
  canvas.text(x, y + 102, g().dil == 0 ? "SAHiPSiN" : "OWNER");
}

bool restartSetBadges(core::World& world, const core::Instance& base, bool stateA) {
  for (const PieceRow& p : kPieces) {
    // A base answers to one state: with stateA true, o_arabesk_set_2 matches, and the other two
    // bases, both 'B', are passed over.
    if (p.role != Role::Base || !base.isKind(p.kind) || p.trigger != (stateA ? 'A' : 'B')) continue;
    for (const Made& m : p.made) {
      if (!m.kind) break;
      world.forEach(m.kind, [](core::Instance& i) {
        auto* piece = dynamic_cast<SetPiece*>(&i);
        // What a base made also includes its front and, for o_arabesk_set_2, the next base; the
        // role test leaves these as they are while the badges pop in again.
        if (piece && kPieces[piece->row()].role == Role::Badge) piece->restart();
      });
    }
    return true;
  }
  return false;
}

void registerSetTiles(core::KindRegistry& kinds) {
  int row = 0;
  // The number passed here is what row() returns, so it has to count the rows of kPieces in order,
  // with none skipped.
  for (const PieceRow& p : kPieces) kinds.add<SetPiece>(p.kind, row++).picture(p.tr).depth(p.depth);
}

}  // namespace velmo::shop
