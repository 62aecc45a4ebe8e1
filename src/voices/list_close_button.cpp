/*
 * Closes a list panel by destroying instances kind by kind. The kinds come from two sources, the
 * fixed parts named here and the scrolling layer's own list, joined once into a single vector. A
 * new panel object must appear in one of them, or it stays on screen after the close.
 */
#include "voices/list_close_button.hpp"

#include "app/main_screen_set.hpp"
#include "app/panel_depths.hpp"
#include "voices/list_helpers.hpp"
#include "voices/list_layer.hpp"
#include "voices/list_names.hpp"

namespace velmo::voices {
namespace {

constexpr PopIn kGrowIn{PopIn::Grows::Both, 0.1, 1};

// What lies on the list layer, and what else of the lists stays put in front of it.
constexpr const char* kFixedParts[] = {
    // The chrome, the scroller with it.
    kSwipeCaption,
    kHandDemo,
    kSwipeStarter,
    kVoiceTitle,
    "o_b_ritimler",
    kForwardArrow,
    kBackArrow,
    kBackdrop,
    kScrollStrip,
    kScroller,
    // Favourite assignment.
    "o_favor",
    "o_favori_icon",
    "o_kare_1",
    "o_kare_2",
    "o_kare_3",
    "o_kare_4",
    "o_kare_5",
    "o_kare_6",
    "o_kare_7",
    "o_kare_8",
    "o_kare_9",
    kBlinkMarker,
};

}  // namespace

const std::vector<std::string>& listPanelKinds() {
  // Built on the first call and kept, so the returned reference stays valid and later closes do no
  // string building.
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> out(std::begin(kFixedParts), std::end(kFixedParts));
    const auto& layer = listLayerKinds();
    out.insert(out.end(), layer.begin(), layer.end());
    return out;
  }();
  return kinds;
}

void ListCloseButton::onCreate() {
  xscale = yscale = 0;
}

void ListCloseButton::onStep() {
  popInStep(*this, kGrowIn, grown_);
  // Chosen again every step, so a change of language shows while the button is up.
  pictureByLanguage(*this, g().dil, {"b_kapat_tr", "b_kapat_ing", "b_kapat_ar"});
}

void ListCloseButton::onRelease(const core::PointerEvent&) {
  app::reactivateMainScreenSet(world());
  for (const std::string& kind : listPanelKinds()) world().destroyAll(kind);
  // The button's own kind is in neither list, so it has to remove itself here.
  destroy();
}

void registerListCloseButton(core::KindRegistry& kinds) {
  kinds.add<ListCloseButton>(kCloseButton).picture("b_kapat_tr").depth(app::kListFrontDepth);
}

}  // namespace velmo::voices
