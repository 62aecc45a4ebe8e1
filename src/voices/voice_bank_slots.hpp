#pragma once
// The voice bank's slots: fifty kinds, one per bank (A..E) and place (1..10), each a button that selects
// its voice with a single press. A bank switch turns the slot at each place into its bank's kind there,
// in place and without the creation step; only an `s5` the screen creates selects at its creation.

#include <span>

#include "app/context.hpp"

namespace velmo::voices {

inline constexpr int kBankCount = 5;
inline constexpr int kBankPlaces = 10;
inline constexpr const char* kSlotLight = "ses_isik";
inline constexpr const char* kSlotLit = "acik_dusta";
inline constexpr const char* kSlotUnlit = "duss";

struct SlotRow {
  const char* kind;
  int bank;   // 1 A .. 5 E
  int place;  // 1..10
  int voice;  // the value written to `nota`
  const char* picture;
  bool clearsDisplays = true;  // false: the bank displays stay as they are
};

std::span<const SlotRow> slotTable();
// The slot kind of `bank` at `place`.
const SlotRow& slotAt(int bank, int place);

class VoiceBankSlot : public app::Object {
 public:
  void onCreate() override;
  void onPress(const core::PointerEvent&) override;
  const SlotRow& slot() const;
};

// Every slot light goes, and one stands at (x, y).
void rebuildSlotLight(core::World& world, double x, double y);
// The look from its first frame at animation speed 1.
void showLook(core::Instance& slot, const char* picture);

void registerVoiceBankSlots(core::KindRegistry& kinds);

}  // namespace velmo::voices
