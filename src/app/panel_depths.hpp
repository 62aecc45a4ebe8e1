#pragma once
// The depths the overlay panels draw at, lower nearer. The whole band lies in front of every control
// of the keyboard screen; a panel's backdrop also keeps the touches on it from the controls behind.

namespace velmo::app {

// The list panels (voice browser and rhythm list).
inline constexpr double kListBackdropDepth = -1111110;
// Entries, EMPTY tiles, close button, title plates, hand demo, forward arrow, add-to-favourites button,
// the padlock plate.
inline constexpr double kListFrontDepth = -1111111;
inline constexpr double kSlotSquareDepth = -1111112;  // slot squares and the blink marker
inline constexpr double kSelectionFrameDepth = -1111113;
inline constexpr double kAdCoverDepth = -1111116;
inline constexpr double kAdPromptDepth = -1111118;
inline constexpr double kBackArrowDepth = -1111120;
inline constexpr double kSwipeCaptionDepth = -1111123;
inline constexpr double kFavouriteCancelDepth = -3111111;

// The other panels: their backdrops, and their tiles from this depth nearer.
inline constexpr double kPanelBackdropDepth = -1111117;
inline constexpr double kPanelTileDepth = -1111118;

}  // namespace velmo::app
