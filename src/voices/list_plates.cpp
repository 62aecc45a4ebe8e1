/*
 * Shows the list's title and tiles and lays out the text on entry faces. The title animates and
 * follows the language each step, while the plain tiles only need a picture. Kit-hit buttons and
 * EMPTY tiles draw through the same label function, so an offset changed there moves the text on
 * both.
 */
#include "voices/list_plates.hpp"

#include "app/panel_depths.hpp"
#include "voices/list_names.hpp"

namespace velmo::voices {

// The check is strictly greater, so the ninth step takes yscale to about 0.9 and popInStep then
// sets both scales to 0.8.
constexpr PopIn kTitlePopIn{PopIn::Grows::Height, 0.1, 0.8};

void VoiceTitlePlate::onCreate() {
  // Already the final width, so the closing assignment of both scales causes no jump.
  xscale = 0.8;
  yscale = 0;
}

void VoiceTitlePlate::onStep() {
  popInStep(*this, kTitlePopIn, grown_);
  pictureByLanguage(*this, g().dil, {"b_ekran_sesler", "b_ekran_sesle_ing", "b_ekran_sesle_ar"});
  if (world().exists(kBlinkMarker)) g().dpadsil_pembe = 1;
}

void drawEntryLabels(gfx::Canvas& canvas, double x, double y, std::string_view title, std::string_view style,
                     std::string_view number) {
  canvas.setColour(gfx::kWhite);
  canvas.setAlign(gfx::HAlign::Left, gfx::VAlign::Top);
  canvas.setFont("kalin_font");
  canvas.text(x + 9, y - 10, title);
  canvas.setFont("enince_font");
  canvas.text(x + 9, y + 8, style);
  canvas.text(x + 85, y - 25, number);
}

void EmptyTile::onDrawOverlay(gfx::Canvas& canvas) {
  drawEntryLabels(canvas, x, y, "EMPTY", "Bos / Empty ", "NO:00");
}

void registerListPlates(core::KindRegistry& kinds) {
  kinds.add<VoiceTitlePlate>(kVoiceTitle).picture("b_ekran_sesler").depth(app::kListFrontDepth);
  kinds.add<EmptyTile>(kEmptyTile).picture("b_ses_bos").depth(app::kListFrontDepth);
  kinds.add<PlainTile>(kDrumKitTile).picture("darbuka_kit").depth(app::kListFrontDepth);
  kinds.add<PlainTile>(kScrollStrip).picture("sesler_kaydirma");
}

}  // namespace velmo::voices
