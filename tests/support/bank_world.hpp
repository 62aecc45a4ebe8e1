#pragma once
// A rhythm world for the banks, tabs and variations, with stand-ins (no behaviour, blank picture) for
// the kinds they write to that other subsystems have not built yet: the accent mark, the tour hints
// and the update caption. A kind that exists keeps its own behaviour.

#include "support/rhythm_world.hpp"

namespace velmo::testing {

inline constexpr const char* kBankStandIns[] = {"Atakim2", "o_tan2", "o_tan3",
                                                "o_tan5",  "o_tan6", "o_ekran_update_yazi"};

inline void addBankStandIns(core::KindRegistry& kinds) {
  for (const char* kind : kBankStandIns)
    if (kinds.find(kind) == core::kNoKind) kinds.add<app::Object>(kind).picture("kenar");
}

class BankWorld : public RhythmWorld {
 public:
  explicit BankWorld(const std::string& screen = "room261") : RhythmWorld(screen, {}, addBankStandIns) {}
  core::Instance* make(const std::string& kind, double x = 0, double y = 0) {
    return world().create(kind, x, y);
  }
};

}  // namespace velmo::testing
