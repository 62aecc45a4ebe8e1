#include "rhythm/controls/bank_a_switch.hpp"

#include "app/context.hpp"
#include "rhythm/players/object_looks.hpp"

namespace velmo::rhythm {
namespace {

class BankASelected : public app::Object {
 public:
  void onCreate() override { g().abank = 1; }
};

}  // namespace

void registerBankASwitch(core::KindRegistry& kinds) {
  kinds.add<BankASelected>(names::kBankASelected).picture("bankA_acik").depth(-10);
  // The lamp on the selected switch: no behaviour of its own.
  kinds.add<app::Object>(names::kBankLamp).picture("ritimisik").depth(-11);
}

}  // namespace velmo::rhythm
