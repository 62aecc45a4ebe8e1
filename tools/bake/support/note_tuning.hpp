#pragma once
// How far a rendered note sounds from its equal-tempered target. The baker tunes by it and the asset checks
// verify with it, so both agree on what "in tune" means.

#include <optional>
#include <span>

namespace velmo::bake {

// Cents from `targetHz` to the note's pitch on its steady stretch (see steadyStretch), in (-100, 100).
//
// The period estimate (estimatePitch) is precise to a fraction of a cent on a steady tone, folded into the
// nearest octave (an organ's sub-octave stop or a harp's paired strings make the waveform repeat an octave or
// two lower while the pitch class stays put). A decaying low piano string or an ensemble can fool it by most
// of a semitone, so it is checked against the harmonic spectrum, which is coarser but not fooled; when the
// two disagree the spectrum's answer stands. Nothing when neither finds a pitch.
std::optional<double> noteErrorCents(std::span<const float> mono, double holdSeconds, double targetHz);

// The spectral estimate alone: the offset within +-100 cents at which the note's first harmonics are
// strongest.
std::optional<double> harmonicPeakCents(std::span<const float> stretch, double targetHz);

// For a struck string, whose partials run sharp of the harmonic series: the cents that put the fundamental
// and the next two partials (2f, 3f, those within 30 dB of the strongest) evenly about their targets, the
// middle of the lowest and the highest offset, each partial found at its strongest on the first half second
// past the hammer (0.05 to 0.55 s). Nothing when the note is too short or has no partial there.
std::optional<double> lowPartialsCentre(std::span<const float> mono, double targetHz);

}  // namespace velmo::bake
