#pragma once
// The tempo figure's faces: the number each tempo step -3..3 shows. Steps 4 and 5, and any value
// out of range, have none (the figure keeps its face).

namespace velmo::rhythm {

struct TempoFace {
  double step;
  const char* picture;
};

inline constexpr TempoFace kTempoFaces[] = {{-3, "seksen"}, {-2, "doksan"}, {-1, "yuz10"}, {0, "yuz20"},
                                            {1, "yuz30"},   {2, "yuz40"},   {3, "yuz50"}};

// The face of a step, null for none.
const char* tempoFace(double step);

}  // namespace velmo::rhythm
