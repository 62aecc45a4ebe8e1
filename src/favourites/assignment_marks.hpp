#pragma once
// The two objects that stand in the list close button's place around assignment mode: the cancel
// button `o_favori_iptal`, which ends the mode without a done mark and keeps what was stored, and the
// done mark `o_tamam_sutu`, which blinks over the close button once a store has ended the mode or the
// list's backdrop was pressed (the open list's title plate then clears its kind of pad marker); and
// `o_favori_icon`, a kind without behaviour that only a layout would stand in a list.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::favourites {

class CancelButton : public app::Object {
 public:
  void onStep() override;
  void onRelease(const core::PointerEvent& e) override;
};

class DoneMark : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;

 private:
  bool rising_ = true;
};

void registerAssignmentMarks(core::KindRegistry& kinds);

}  // namespace velmo::favourites
