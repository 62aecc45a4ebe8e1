#pragma once
// The voice bank's five switches, A..E, each in a closed and an open form of one family. A press on a
// closed switch opens its bank: the ten places turn into the bank's slot kinds, its default voice is
// selected, the displays show the bank and an interstitial ad call is made. A finger held on a closed
// switch re-applies the bank without opening it; on the open switch it re-applies the displays only.

#include <span>
#include <vector>

#include "app/context.hpp"

namespace velmo::voices {

inline constexpr const char* kOpenBankLight = "ses_mes_isik";

struct BankRow {
  int bank;  // 1 A .. 5 E, the value of `sesbank`
  const char* closed;
  const char* open;
  const char* strip;        // on `ses_bank`
  const char* bankPicture;  // on `o_as_ekran_sesleri`
  const char* letter;       // on `o_a_bank`
  int defaultPlace;
  bool adWhileHeld;  // the closed held step makes the ad call too
};

std::span<const BankRow> bankTable();

class BankSwitch : public app::Object {
 public:
  void onCreate() override;
  void onPress(const core::PointerEvent& e) override;
  void onHeld(const core::PointerEvent& e) override;
  void onStep() override;

 private:
  const BankRow& bank() const;
  bool isOpen() const;
  // At most one ad call per touch: a touch that has made one makes no other, whichever switch it
  // reaches, until it lifts. Every switch keeps the list, so it survives the form changes.
  void adCall(int pointer);
  std::vector<int> adCalledBy_;
};

void registerVoiceBankSwitches(core::KindRegistry& kinds);

}  // namespace velmo::voices
