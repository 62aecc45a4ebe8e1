#pragma once
// What `vmoney.ini` says is owned, for the chord rhythms: each time a keyboard screen starts, the pack
// flags and the three rhythm set flags are reset and read back from the file. Any positive value reads
// as owned; a missing key, a missing file and a value that is no number read as not owned. A value that
// is no number is named on standard error, once per run and data directory. The reader never writes the file.

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "platform/services/settings.hpp"

namespace velmo::shop {

inline constexpr const char* kPackReader = "level_sistemi";

void loadRhythmPacks(const services::Settings& settings, app::Globals& g);

class PackReader : public app::Object {
 public:
  void onCreate() override;
};

void registerPackReader(core::KindRegistry& kinds);

}  // namespace velmo::shop
