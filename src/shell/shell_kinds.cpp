/*
 * Fills one kind registry for the shell by handing it in turn to the register function of each
 * family. The kinds find one another by name at run time, so a new family needs its call in this
 * list; including its header registers nothing.
 */
#include "shell/shell_kinds.hpp"

#include "shell/balloons.hpp"
#include "shell/drifting_decorations.hpp"
#include "shell/fading_logos.hpp"
#include "shell/first_run_gate.hpp"
#include "shell/flash_pieces.hpp"
#include "shell/handovers.hpp"
#include "shell/language_picture.hpp"
#include "shell/light_beam.hpp"
#include "shell/link_buttons.hpp"
#include "shell/loading_caption.hpp"
#include "shell/logo_splash.hpp"
#include "shell/nickname_loaders.hpp"
#include "shell/opening_cascade.hpp"
#include "shell/path_decorations.hpp"
#include "shell/screen_fades.hpp"
#include "shell/task_screen.hpp"
#include "shell/timed_glows.hpp"
#include "shell/update_button.hpp"
#include "shell/update_notices.hpp"
#include "shell/update_screen.hpp"
#include "shell/welcome_banner.hpp"

namespace velmo::shell {

void registerShellKinds(core::KindRegistry& kinds) {
  registerLoadingCaptions(kinds);
  registerWelcomeBanner(kinds);
  registerFirstRunGate(kinds);
  registerNicknameLoaders(kinds);
  registerCascade(kinds);
  registerFlashPieces(kinds);
  registerLogoSplashes(kinds);
  registerBalloons(kinds);
  registerFadingLogos(kinds);
  registerHandovers(kinds);
  registerDriftDecorations(kinds);
  registerTimedGlows(kinds);
  // The title buttons create `o_kafa` by name from their timer, so a world that shows them relies
  // on this call too.
  registerPathDecorations(kinds);
  registerLightBeam(kinds);
  registerLanguagePlaque(kinds);
  // Holder and picture are registered together because the closing fade changes one kind into the
  // other by name.
  registerScreenFades(kinds);
  registerUpdateButton(kinds);
  registerUpdateScreen(kinds);
  registerUpdateNotices(kinds);
  registerLinkButtons(kinds);
  registerTaskScreen(kinds);
}

}  // namespace velmo::shell
