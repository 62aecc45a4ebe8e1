#pragma once
// The tempo step `global.drv` as a playback rate. Only the nine whole steps -3..5 have a rate; any other
// value (the plus and minus buttons can run the step out of range) leaves the rate as it was.

namespace velmo::rhythm {

struct TempoStep {
  double step;
  double rate;
};

// -3..5: there is no 0.7, the slowest step is 0.6.
inline constexpr TempoStep kTempoSteps[] = {{-3, 0.6}, {-2, 0.8}, {-1, 0.9}, {0, 1.0}, {1, 1.1},
                                            {2, 1.2},  {3, 1.3},  {4, 1.4},  {5, 1.5}};

// True, with the rate in `rate`, when `step` equals one of the nine steps.
bool tempoRate(double step, double& rate);

}  // namespace velmo::rhythm
