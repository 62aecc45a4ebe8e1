/*
 * Covers and prompts are tied to an unlock group by number: it is registered as their row, and
 * group() looks the group up again from it. A cover's release puts up the prompt, and the prompt's
 * press checks the network, passes the ad point and settles the group's flag in the globals. When
 * that flag ends as 1, cover and prompt are destroyed by kind.
 */
#include "voices/ad_unlock.hpp"

#include <iostream>

#include "app/ad_messages.hpp"
#include "app/ad_points.hpp"
#include "app/panel_depths.hpp"
#include "voices/list_helpers.hpp"

namespace velmo::voices {
namespace {

constexpr PopIn kCoverPopIn{PopIn::Grows::Width, 0.1, 1};
constexpr PopIn kPromptPopIn{PopIn::Grows::Width, 0.2, 1};
constexpr const char* kSection = "Score";
constexpr const char* kKey = "Score2";

void showMessage(const services::Services& s, const char* text) {
  // The message box is optional; without one the text is dropped.
  if (s.messageBox) s.messageBox->show(text);
}

bool online(const services::Services& s) {
  return s.network && s.network->online();
}

}  // namespace

void AdLockCover::onCreate() {
  xscale = 0;
  yscale = 1;
}

void AdLockCover::onStep() {
  popInStep(*this, kCoverPopIn, grown_);
}

void AdLockCover::onRelease(const core::PointerEvent&) {
  // Clearing first keeps repeated releases from stacking prompts of the same group.
  world().destroyAll(group().prompt);
  world().create(group().prompt, x, y);
}

const app::UnlockGroup& AdLockCover::group() const {
  // Needs the number registered as row to belong to a group, since the lookup's result is
  // dereferenced directly.
  return *app::unlockGroup(row());
}

void AdUnlockPrompt::onCreate() {
  xscale = 0;
  yscale = 1;
}

void AdUnlockPrompt::onStep() {
  popInStep(*this, kPromptPopIn, grown_);
  const app::UnlockGroup& gr = group();
  pictureByLanguage(*this, g().dil, {gr.pictures[0], gr.pictures[1], gr.pictures[2]});
}

void AdUnlockPrompt::onPress(const core::PointerEvent&) {
  const services::Services& s = services();
  if (!online(s)) {
    showMessage(s, app::kInternetRequiredMessage);
    return;
  }
  const app::UnlockGroup& gr = group();
  double& flag = g().*(gr.flag);
  if (app::passAdPoint(context(), s, services::AdKind::Rewarded)) {
    // The video is the price of the unlock: it holds from now on, whatever the file says.
    flag = 1;
    if (!settings().writeReal(gr.file, kSection, kKey, 1))
      std::cerr << "velmo: group " << gr.number << " stays unlocked for this run, but " << gr.file
                << " could not be saved; the next opening of its list tries again\n";
  } else {
    showMessage(s, app::kAdNotReadyMessage);
    // Without an ad the file decides: if it already reads 1, the flag becomes 1 and the group
    // opens even though the message was shown.
    flag = app::readGroupFile(settings(), gr);
  }
  if (flag != 1) return;
  world().destroyAll(gr.cover);
  world().destroyAll(gr.prompt);  // this one included
}

const app::UnlockGroup& AdUnlockPrompt::group() const {
  return *app::unlockGroup(row());
}

void registerAdLockCover(core::KindRegistry& kinds, const app::UnlockGroup& group) {
  kinds.add<AdLockCover>(group.cover, group.number).picture(group.cover).depth(app::kAdCoverDepth);
}

void registerAdUnlock(core::KindRegistry& kinds) {
  for (const app::UnlockGroup& group : app::unlockGroups()) {
    kinds.add<AdUnlockPrompt>(group.prompt, group.number)
        .picture(group.pictures[0])
        .depth(app::kAdPromptDepth);
    if (group.number <= app::kVoiceGroupCount) registerAdLockCover(kinds, group);
  }
}

}  // namespace velmo::voices
