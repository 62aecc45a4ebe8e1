/*
 * Copies saved values into the shared globals once, at creation, so creation steps that run
 * earlier on the same screen still see the old ones.
 */
#include "shell/nickname_loaders.hpp"

#include "shell/nickname_files.hpp"

namespace velmo::shell {
namespace {
enum Row { kNickname, kConfirmed };
}  // namespace

void NicknameLoader::onCreate() {
  if (row() == kNickname) g().isim = readNickname(settings());
  if (row() == kConfirmed) g().yok = readConfirmed(settings());
}

void registerNicknameLoaders(core::KindRegistry& kinds) {
  kinds.add<NicknameLoader>("load_kayit", kNickname);
  kinds.add<NicknameLoader>("yok_kayit", kConfirmed);
}

}  // namespace velmo::shell
