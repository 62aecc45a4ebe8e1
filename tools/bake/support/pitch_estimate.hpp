#pragma once
// Finds the fundamental frequency of a steady, pitched stretch of mono audio. Used by the baker to
// tune what it renders and by the tests that check rendered notes.

#include <cstddef>
#include <optional>
#include <span>

namespace velmo::bake {

struct PitchRange {
  double lowestHz = 50;
  double highestHz = 2000;
};

// The frequency in Hz, or nothing when the stretch holds no clear period (silence, noise, a chord).
// Precise to well under a cent on a clean periodic tone of a few hundred milliseconds.
std::optional<double> estimatePitch(std::span<const float> samples, double sampleRate, PitchRange range = {});

// Cents from `referenceHz` to `hz` (positive when higher).
double centsBetween(double referenceHz, double hz);

// The equal-tempered frequency of a MIDI note (A4 = 69 = 440 Hz) plus cents.
double midiNoteHz(double note);

}  // namespace velmo::bake
