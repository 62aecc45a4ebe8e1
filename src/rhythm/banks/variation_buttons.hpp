#pragma once
// The three classic variation buttons. Each is one instance in an idle form (`o_varvar1` ..
// `o_varvar3`, under mode tab A and in banks 7 and 8) or an active form (`o_varvar1_acik` ..
// `o_varvar3_acik`, in the classic bank 6); the bank switches and the mode tabs swap the forms in
// place. A press on an active form silences the thirty classic variations and every rhythm player's
// loop and starts variation K of the classic rhythm `global.varvar`; every frame the active forms keep
// that rhythm's variations on the tempo step's rate.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::rhythm::banks {

inline constexpr int kClassicRhythms = 10;
inline constexpr int kVariations = 3;
// Row: `global.varvar`; column: variation button 1..3. Row 4 runs crosswise (`oy3` before `oy2`), and
// column 2 is always the loop the bank-6 player of that style starts.
inline constexpr const char* kVariationLoops[kClassicRhythms][kVariations] = {
    {"yk1", "yk2", "yk3"}, {"yeni4a", "yeni4b", "yeni4c"}, {"wah1", "wah2", "wah3"}, {"buk1", "buk2", "buk3"},
    {"oy1", "oy3", "oy2"}, {"sira1", "sira2", "sira3"},    {"we1", "we2", "we3"},    {"az1", "az2", "az3"},
    {"or1", "or2", "or3"}, {"cak1", "cak2", "cak3"},
};

// The loop of button `button` (1..3) for a classic rhythm index; null for an index that names no
// classic rhythm (20 after mode tab A, 199 after the stop block).
const char* variationLoop(double varvar, int button);

class VariationButton : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
  void onPress(const core::PointerEvent&) override;
  void onHeld(const core::PointerEvent&) override;
  void onDraw(gfx::Canvas& canvas) override;

  int number() const;
  bool activeForm() const;
};

// Idle forms into active forms, and back; no creation step runs, frozen buttons are passed over.
void activateVariationButtons(core::World& world);
void idleVariationButtons(core::World& world);

void registerVariationButtons(core::KindRegistry& kinds);

}  // namespace velmo::rhythm::banks
