#pragma once
// Invisible loaders for screens that need the nickname files read on arrival: `load_kayit` sets `isim`
// from the nickname file, `yok_kayit` sets `yok` from the nickname-confirmed file.

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class NicknameLoader : public app::Object {
 public:
  void onCreate() override;
};

void registerNicknameLoaders(core::KindRegistry& kinds);

}  // namespace velmo::shell
