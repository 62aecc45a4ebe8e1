/*
 * Runs three buttons through one class, which tells them apart by kind name, and a panel that is
 * shown and hidden by opacity alone. Each frame the start and what-is-it buttons choose their
 * picture again from `dil`, so a language change shows without recreating them. A release either
 * changes screen or raises the panel's opacity.
 */
#include "shell/task_screen.hpp"

#include "app/language.hpp"

namespace velmo::shell {
namespace {

constexpr const char* kStart = "gorev_basla";
constexpr const char* kWhatIsIt = "o_nedir_bu";
constexpr const char* kInfoPanel = "o_tanitim_gorev";
constexpr const char* kHelp = "o_yardim_iste";
constexpr double kWhatIsItSpeed = 0.2;
// The panel opens over the buttons; the illustration stands behind everything.
constexpr double kButtonDepth = 0, kPanelDepth = -10;

}  // namespace

void TaskScreenButton::onCreate() {
  if (isKind(kWhatIsIt)) frameSpeed = kWhatIsItSpeed;
}

// The help button matches neither test and keeps the picture it was registered with.
void TaskScreenButton::onStep() {
  if (isKind(kStart)) setPicture(app::byLanguage(g().dil, "basla_gorev_tr", "basla_gorev_ing"));
  // Only English has its own form here: Arabic shows the Turkish picture.
  if (isKind(kWhatIsIt)) setPicture(g().dil == app::kEnglish ? "nedir_ing" : "nedir_tr");
}

void TaskScreenButton::onRelease(const core::PointerEvent&) {
  if (isKind(kStart)) world().gotoScreen("ana_ekran");
  if (isKind(kHelp)) world().gotoScreen("yardim_alani");
  // The panel must already stand in the world, since nothing is created here; with none present
  // the release does nothing.
  if (isKind(kWhatIsIt))
    for (core::Instance* panel : world().all(kInfoPanel)) panel->alpha = 1;
}

void registerTaskScreen(core::KindRegistry& kinds) {
  kinds.add<TaskScreenButton>(kStart).picture("basla_gorev_tr").depth(kButtonDepth);
  kinds.add<TaskScreenButton>(kWhatIsIt).picture("nedir_tr").depth(kButtonDepth);
  kinds.add<TaskScreenButton>(kHelp).picture("yardim_iste").depth(kButtonDepth);
  kinds.add<TaskInfoPanel>(kInfoPanel).picture("tanitim_gorev").depth(kPanelDepth);
}

}  // namespace velmo::shell
