#pragma once
// The level of each layer of a layered voice. Two instruments at full level on one key come in 2 to 5 dB
// louder than one (how much depends on how alike they are); each layered voice's rows give the trim, in dB,
// that brings its pair to the loudness of a plain voice, as measured on the baked notes (the asset tests
// check the balance on every bake).

#include <cmath>

namespace velmo::keyboard {

inline double layerLevel(double trimDb) {
  return std::pow(10.0, trimDb / 20);
}

}  // namespace velmo::keyboard
