#include "songgame/lessons_panel.hpp"

#include <algorithm>

#include "app/ad_points.hpp"
#include "app/context.hpp"
#include "app/language.hpp"
#include "app/links.hpp"
#include "app/main_screen_set.hpp"
#include "app/panel_depths.hpp"

namespace velmo::songgame {
namespace {

constexpr const char* kBackdrop = "o_dersler_arkaplan";
constexpr const char* kStopBlock = "ritim_durdur";
constexpr const char* kForYouBackdrop = "o_senin_icin_arkaplan";
constexpr const char* kBackButton = "o_dersler_geri_don_tusu";
constexpr const char* kBackArrow = "o_dersler_geri_don";
constexpr double kPieceGrowth = 0.1, kSquareGrowth = 0.2;
constexpr double kPieceDepth = -1111118, kSquareDepth = -1111119, kBackButtonDepth = -1111123;
constexpr int kBlack = 0, kWhite = 16777215;
constexpr double kOneLineY = 14, kFirstLineY = 9, kSecondLineY = 20, kWordY = 36;

constexpr Texts same(const char* t) {
  return {t, t, t};
}
constexpr Texts kWatch = {"iZLE", "WATCH", "WATCH"}, kNone = same("");
constexpr LessonSquareRow kSquares[] = {
    {"o_ders_kare_1", 86, 143, 0, 0, same("MAVi MAVi"), kNone, kWatch, "lesson_video_1"},
    {"o_ders_kare_2", 222, 143, 3, 7, same("ELEDiM ELEDiM"), kNone, kWatch, "lesson_video_2"},
    {"o_ders_kare_3", 358, 143, 6, 10, same("ANKARA'NIN"), same("BAGLARI"), kWatch, "lesson_video_3"},
    {"o_ders_kare_4", 494, 143, 9, 13, same("FESUPAHANALLAH"), kNone, kWatch, "lesson_video_4"},
    {"o_ders_kare_5", 630, 143, 12, 16, same("FIDAYDA"), kNone, kWatch, "lesson_video_5"},
    {"o_ders_kare_6", 86, 274, 15, 19, same("MUTLU OL YETER"), kNone, kWatch, "lesson_video_6"},
    {"o_ders_kare_7", 222, 274, 18, 22, same("YALNIZIM"), same("DOSTLARIM"), kWatch, "lesson_video_7"},
    {"o_ders_kare_8", 358, 274, 21, 25, same("SU DAGLARDA"), same("KAR OLSAYDIM"), kWatch, "lesson_video_8"},
    {"o_ders_kare_9", 494, 274, 24, 28, same("SEVDA YUKLU"), same("KERVANLAR"), kWatch, "lesson_video_9"},
    {"o_ders_kare_10",
     630,
     274,
     27,
     31,
     {"DAHA FAZLA >", "MORE >", "MORE>"},
     kNone,
     {"GOSTER", "SHOW", "SHOW"},
     "lesson_playlist"},
};

// The pieces the backdrop makes besides the squares, with their pictures by language.
struct PieceRow {
  const char* kind;
  double x, y;
  Texts pictures;
};
constexpr PieceRow kPieces[] = {
    {"o_dersler_kiz", 892, 497, {"dersler_kiz", "dersler_kiz", "dersler_kiz"}},
    {kBackArrow, 7, 43, {"geri_don_dersler_tr", "geri_don_dersler_ing", "geri_don_dersler_ar"}},
    {kBackButton, 720, 430, {"geri_senin", "geri_senin2_ing", "geri_senin2_ar"}},
    {"o_dersler_uyari", 23, 357, {"dersler_yazi_tr", "dersler_yazi_ing", "dersler_yazi_ar"}},
};

constexpr std::string_view kPanelKinds[] = {
    "o_ders_kare_1", "o_ders_kare_2",   "o_ders_kare_3", "o_ders_kare_4",       "o_ders_kare_5",
    "o_ders_kare_6", "o_ders_kare_7",   "o_ders_kare_8", "o_ders_kare_9",       "o_ders_kare_10",
    "o_dersler_kiz", "o_dersler_uyari", kBackdrop,       "kaydirma_senin_icin", "o_b_geri_siyah",
    kBackButton,     kBackArrow,
};

class VideoTutor : public app::Object {
 public:
  void onStep() override { setPicture(app::byLanguage(g().dil, "video_ogretici_tr", "video_ogretici_ing")); }
  void onPress(const core::PointerEvent&) override {
    core::World& w = world();
    w.create(kStopBlock, 0, 0);
    app::passAdPoint(context(), services(), services::AdKind::Interstitial);
    // The tutor is one of the set: it freezes itself here, and this press still ends normally.
    app::deactivateMainScreenSet(w);
    w.create(kBackdrop, 0, 0);
  }
};

class LessonsBackdrop : public app::Object {
 public:
  void onCreate() override {
    core::World& w = world();
    for (const PieceRow& p : kPieces) w.create(p.kind, p.x, p.y);
    for (const LessonSquareRow& s : kSquares) w.create(s.kind, s.x, s.y);
  }
};

// Illustration, notice and back objects: in at once by 0.1 a frame, the picture following `dil`.
class PanelPiece : public app::Object {
 public:
  void onCreate() override { xscale = yscale = 0; }
  void onStep() override {
    xscale = yscale = std::min(1.0, xscale + kPieceGrowth);
    setPicture(kPieces[row()].pictures.in(g().dil));
  }
};

// Back into the for-you panel: first its backdrop (which rebuilds the strip with a new hand hint),
// then the lessons panel goes, the hint just made and this object with it. This object destroys
// itself inside its own release: it is marked at once and hears nothing more, and nothing made here
// takes this touch, which began before them.
class PanelBack : public PanelPiece {
 public:
  void onRelease(const core::PointerEvent&) override {
    core::World& w = world();
    w.create(kForYouBackdrop, 0, 0);
    for (std::string_view kind : kPanelKinds) w.destroyAll(kind);
  }
};

class LessonSquare : public app::Object {
 public:
  void onCreate() override { xscale = yscale = 0; }
  void onStep() override {
    const LessonSquareRow& s = kSquares[row()];
    if (age_ >= s.growFrom) xscale = yscale = std::min(1.0, xscale + kSquareGrowth);
    textsShown_ = age_ >= s.textsFrom;
    ++age_;
  }
  void onPress(const core::PointerEvent&) override { app::openLink(services(), kSquares[row()].link); }
  void onDrawOverlay(gfx::Canvas& canvas) override {
    if (!textsShown_) return;
    const LessonSquareRow& s = kSquares[row()];
    const double dil = g().dil;
    canvas.setFont("senin_inin_font_orta");
    canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
    canvas.setColour(kBlack);
    if (*s.title2.in(dil)) {
      canvas.text(x, y + kFirstLineY, s.title1.in(dil));
      canvas.text(x, y + kSecondLineY, s.title2.in(dil));
    } else {
      canvas.text(x, y + kOneLineY, s.title1.in(dil));
    }
    canvas.setColour(kWhite);
    canvas.text(x, y + kWordY, s.word.in(dil));
  }

 private:
  int age_ = 0;  // steps run since the panel was built
  bool textsShown_ = false;
};

}  // namespace

// Every language has its own text here (square 10 reads "MORE>" in Arabic).
const char* Texts::in(double dil) const {
  return app::byLanguage(dil, tr, en, ar).data();
}

std::span<const LessonSquareRow> lessonSquares() {
  return kSquares;
}

std::span<const std::string_view> lessonsPanelKinds() {
  return kPanelKinds;
}

void registerLessonsPanelKinds(core::KindRegistry& kinds) {
  kinds.add<VideoTutor>("o_video_ogreticisi").picture("video_ogretici_tr").depth(-15);
  kinds.add<LessonsBackdrop>(kBackdrop)
      .picture("dersler_arkaplan")
      .depth(app::kPanelBackdropDepth)
      .shieldsTouches();
  for (int r = 0; r < static_cast<int>(std::size(kPieces)); ++r) {
    const PieceRow& p = kPieces[r];
    const double depth = p.kind == std::string_view(kBackButton) ? kBackButtonDepth : kPieceDepth;
    if (p.kind == std::string_view(kBackButton) || p.kind == std::string_view(kBackArrow))
      kinds.add<PanelBack>(p.kind, r).picture(p.pictures.tr).depth(depth);
    else
      kinds.add<PanelPiece>(p.kind, r).picture(p.pictures.tr).depth(depth);
  }
  for (int r = 0; r < static_cast<int>(std::size(kSquares)); ++r)
    kinds.add<LessonSquare>(kSquares[r].kind, r).picture("ders_kare").depth(kSquareDepth);
}

}  // namespace velmo::songgame
