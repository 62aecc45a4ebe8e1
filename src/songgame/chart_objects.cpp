/*
 * Moves a song's notes and markers down to the hit line and acts when they meet it. Each class
 * serves several kinds, and changeKind turns a piece from its still form into its moving one and
 * back; row() or isKind() tells which it is. Falling pieces add the same fallSpeed(g().ak) each
 * step, which keeps them level with one another. An opening marker starts the combo display and a
 * closing one takes it down, while the end marker saves the score and leads to the result room.
 */
#include "songgame/chart_objects.hpp"

#include "songgame/chart.hpp"
#include "songgame/song_table.hpp"

namespace velmo::songgame {
namespace {

constexpr const char* kHitLine = "efelemek_icin";
constexpr int kPassingLife = 40;
constexpr int kResultDelay = 50;
constexpr double kComboDepth = -99999799;

// The combo dots start just beyond the right edge and stream left to the stopper.
constexpr core::Point kDots[] = {
    {800, 270}, {800, 275}, {800, 280}, {800, 285}, {800, 290}, {800, 295}, {800, 300},
    {810, 272}, {810, 277}, {810, 282}, {810, 287}, {810, 292}, {810, 297}, {810, 302},
    {815, 273}, {817, 271}, {816, 284}, {812, 288}, {818, 292}, {819, 296}, {820, 305},
    {820, 272}, {820, 277}, {820, 282}, {820, 287}, {820, 292}, {820, 297}, {820, 302},
    {835, 273}, {837, 271}, {836, 284}, {832, 288}, {838, 292}, {839, 296}, {830, 305},
};

}  // namespace

// ---- guide notes ----

void GuideNote::onCreate() {
  switch (row()) {
    case Waiting:
      // Also when a pause turns a falling note back: the pause sets 4 after this.
      g().ak = 0;
      break;
    case Passing:
      world().create("o_pir_1", x + 28, y - 130);
      world().create("o_pirilti_yanan1", x + 30, y);
      world().create("o_beyaz_parla", x + 30, y);
      setTimer(0, kPassingLife);
      break;
    default:
      break;
  }
}

void GuideNote::onStep() {
  if (row() == Falling) y += fallSpeed(g().ak);
  if (row() == Passing) {
    y += passingSpeed(g().ak);
    // In its 40 frames an untouched note loses about 0.4 of its alpha; a pressed one loses a full
    // 1 within ten steps.
    alpha -= pressed_ ? 0.11 : 0.01;
  }
}

void GuideNote::onTimer(int index) {
  if (index == 0 && row() == Passing) destroy();
}

void GuideNote::onPress(const core::PointerEvent&) {
  if (row() == Passing) pressed_ = true;
}

void GuideNote::onCollision(core::Instance& other) {
  if (!other.isKind(kHitLine) || row() == Passing) return;
  // A waiting note can meet the line too, but only a falling one makes this effect. row() must be
  // read before changeKind turns the note into its passing form.
  if (row() == Falling) world().create("o_tam_zamaninda", x + 30, y);
  world().create("o_mavilendim", x + 30, y);
  world().changeKind(*this, "o_tus_2", true);
}

// ---- the end marker ----

void EndMarker::onStep() {
  if (isKind("nota_bitime_basla")) y += fallSpeed(g().ak);
}

void EndMarker::onCollision(core::Instance& other) {
  if (met_ || !isKind("nota_bitime_basla") || !other.isKind(kHitLine)) return;
  met_ = true;
  // The score is written at the meeting, before the 50-frame wait for the result room.
  settings().writeReal("Settings3.ini", "Score", "Score2", g().skor);
  setTimer(0, kResultDelay);
  world().activateAll("kararti4");
  // Away from the line, so that it meets it only once; it falls on there unseen.
  x = -500;
  y = 0;
}

void EndMarker::onTimer(int index) {
  if (index != 0) return;
  // Without a row for the song number no screen is opened.
  if (const SongRow* song = songByNumber(g().oda)) world().gotoScreen(song->resultRoom);
}

// ---- window markers ----

void WindowMarker::onCreate() {
  // Markers are never drawn solid: they only act when they meet the line.
  alpha = 0;
}

void WindowMarker::onStep() {
  if (row() == Opening || row() == Closing) y += fallSpeed(g().ak);
}

void WindowMarker::onCollision(core::Instance& other) {
  if (!other.isKind(kHitLine)) return;
  if (row() == Opening) open();
  if (row() == Closing) close();
}

void WindowMarker::open() {
  g().combox = 1;
  world().create("combo_puan_sistemi", x, y);
  world().create("durdurucular", 630, 220);
  world().create("o_x_harif", 734, 290);
  for (const core::Point& p : kDots) world().create("efek_nokta", p.x, p.y);
  // releaseNotes sets all waiting notes falling together, so this restyles the falling notes still
  // to come, even those after the window; close() gives them their plain look back.
  for (core::Instance* n : world().all("o_tus_3")) {
    n->depth = kComboDepth;
    n->setPicture("tus_combo");
  }
  world().activateAll("o_comco_arka");
  destroy();
}

void WindowMarker::close() {
  g().combox = 0;
  for (core::Instance* n : world().all("o_tus_3")) {
    n->depth = 0;
    n->setPicture("tuslari");
  }
  world().destroyAll("combo_puan_sistemi");
  world().destroyAll("o_x_harif");
  world().destroyAll("efek_nokta");
  for (core::Instance* b : world().all("o_comco_arka")) world().changeKind(*b, "o_comco_arka2", true);
  destroy();
}

// ---- freezing and releasing ----

void releaseNotes(core::World& world) {
  for (core::Instance* e : world.all("nota_bitirme")) world.changeKind(*e, "nota_bitime_basla", true);
  for (core::Instance* n : world.all("o_tus_1")) world.changeKind(*n, "o_tus_3", true);
}

void freezeMarkers(core::World& world) {
  for (core::Instance* m : world.all("comco_kapat")) world.changeKind(*m, "combo_kapat_1", true);
  for (core::Instance* m : world.all("combo_ac")) world.changeKind(*m, "combo_ac_1", true);
}

void freezeNotes(core::World& world) {
  for (core::Instance* n : world.all("o_tus_3")) world.changeKind(*n, "o_tus_1", true);
  // The cast holds because registerChartKinds gives this kind the class EndMarker. A marker that
  // has met the line keeps its form, as its result timer is running.
  for (core::Instance* e : world.all("nota_bitime_basla"))
    if (!static_cast<EndMarker*>(e)->met()) world.changeKind(*e, "nota_bitirme", true);
}

void releaseMarkers(core::World& world) {
  // The end marker stands at the end of the chart and moves with the notes from the start on, so its
  // way from its place is the notes' way (it leaves them only once the song is over).
  const core::Instance* end = world.first("nota_bitirme");
  // The end marker is frozen or falling depending on whether releaseNotes has run yet, so both
  // kinds are tried.
  if (!end) end = world.first("nota_bitime_basla");
  bool level = end && !static_cast<const EndMarker*>(end)->met();
  double fallen = level ? end->y - end->ystart : 0;
  auto release = [&](const char* from, const char* to) {
    for (core::Instance* m : world.all(from)) {
      // A window opening at frame 100 has its marker placed at 110. Once the notes have fallen 80,
      // it goes to 110 - 160 + 80 = 30, where a note for frame 100, placed at -50, stands too.
      // Counting from ystart keeps repeated pauses from adding up.
      if (level) m->y = m->ystart - kMarkerDrop + fallen;
      world.changeKind(*m, to, true);
    }
  };
  release("combo_ac_1", "combo_ac");
  release("combo_kapat_1", "comco_kapat");
}

// The number given with a kind is what row() returns. Frozen markers name no collision with the
// line, so they set nothing off while they stand still.
void registerChartKinds(core::KindRegistry& kinds) {
  kinds.add<GuideNote>("o_tus_1", GuideNote::Waiting).picture("tus_bekleyen").collidesWith(kHitLine);
  kinds.add<GuideNote>("o_tus_3", GuideNote::Falling).picture("tus_dusen").collidesWith(kHitLine);
  kinds.add<GuideNote>("o_tus_2", GuideNote::Passing).picture("tus_gecen");
  kinds.add<EndMarker>("nota_bitirme").picture("nota_bitis");
  kinds.add<EndMarker>("nota_bitime_basla").picture("nota_bitis").visible(false).collidesWith(kHitLine);
  kinds.add<WindowMarker>("combo_ac_1", WindowMarker::OpeningFrozen).picture("combo_isareti");
  kinds.add<WindowMarker>("combo_ac", WindowMarker::Opening).picture("combo_isareti").collidesWith(kHitLine);
  kinds.add<WindowMarker>("combo_kapat_1", WindowMarker::ClosingFrozen).picture("combo_isareti");
  kinds.add<WindowMarker>("comco_kapat", WindowMarker::Closing)
      .picture("combo_isareti")
      .collidesWith(kHitLine);
  kinds.add<app::Object>(kHitLine).picture("vurus_cizgisi");
}

}  // namespace velmo::songgame
