#pragma once
// A button of the shop's panels: it acts on a tap (the strip's rule), pops in as its Appear says and,
// when it has pictures by language, shows the one of `dil` every frame.

#include "shop/appear.hpp"
#include "shop/strip.hpp"

namespace velmo::shop {

struct LanguagePictures {
  const char* tr = nullptr;  // null: the picture stays as it is
  const char* en = nullptr;
  const char* ar = nullptr;
  const char* in(double dil) const { return dil == 0 ? tr : dil == 1 ? en : ar; }
};

class PoppingButton : public StripButton {
 public:
  void onCreate() override { pop_.start(*this); }
  void onStep() override {
    pop_.advance(*this);
    if (pictures_.tr) setPicture(pictures_.in(g().dil));
  }

 protected:
  Appear pop_;
  LanguagePictures pictures_;
};

}  // namespace velmo::shop
