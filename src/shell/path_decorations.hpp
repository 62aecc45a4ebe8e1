#pragma once
// Decorations that follow paths of their own.
//   o_kafa / o_kafa2, o_kafa_org1 / o_kafa_org_2: head decorations in pairs. Each follows its path at
//     0.3 px a frame (halting at its end) and after its time (250 frames for the first of a pair, 100
//     for the second) turns into its partner in place, whose path starts where it stopped.
//   o_parlak_efek: the glint. Invisible, it sets off along its path at 2 px a frame at frame 50, shows
//     at 0.3 from frame 60 and is gone from frame 90 (0 at 90, -0.3 at 110).
//   o_pic_efekt: wanders its short path back and forth at 0.05 px a frame.

#include <memory>
#include <span>

#include "app/context.hpp"
#include "platform/core/kind.hpp"
#include "platform/core/path.hpp"

namespace velmo::shell {

struct HeadRow {
  const char* kind;
  const char* picture;
  double scale;
  int turnAfter;
  const char* partner;
};

std::span<const HeadRow> headRows();
// The path of a path-following decoration, by kind.
std::shared_ptr<const core::Path> decorationPath(std::string_view kind);

class HeadDecoration : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int) override;
};

class Glint : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;
};

class Wanderer : public app::Object {
 public:
  void onCreate() override;
};

void registerPathDecorations(core::KindRegistry& kinds);

}  // namespace velmo::shell
