/*
 * Moves small ornaments along fixed paths looked up by kind name. A head follows its path once,
 * then a timer turns it into its partner, whose creation step starts the next path, so a pair
 * keeps alternating. The glint times its travel and opacity from creation; the wanderer goes back
 * and forth.
 */
#include "shell/path_decorations.hpp"

#include <string>

namespace velmo::shell {
namespace {

constexpr double kHeadSpeed = 0.3;
constexpr double kGlintSpeed = 2;
constexpr double kWanderSpeed = 0.05;

// Partners name each other; one turns after 250 frames, the other after 100, so a full round takes
// 350.
constexpr HeadRow kHeads[] = {
    {"o_kafa", "kafa", 0.6, 250, "o_kafa2"},
    {"o_kafa2", "kafa", 0.6, 100, "o_kafa"},
    {"o_kafa_org1", "kafa_org", 0.5, 250, "o_kafa_org_2"},
    {"o_kafa_org_2", "kafa_org", 0.5, 100, "o_kafa_org1"},
};

struct NamedPath {
  const char* kind;
  std::shared_ptr<const core::Path> path;
};

// Relative to where each path starts. The heads bob along; the first head of each pair has a path
// shorter than its 75 px turn, so it rests at the end before it hands on to its partner.
const NamedPath kPaths[] = {
    {"o_kafa", std::make_shared<core::Path>(core::Path{{{0, 0}, {12, -10}, {24, 0}, {36, -10}, {48, 0}}})},
    {"o_kafa2", std::make_shared<core::Path>(core::Path{{{0, 0}, {-10, -6}, {-20, 0}, {-30, -6}}})},
    {"o_kafa_org1", std::make_shared<core::Path>(core::Path{{{0, 0}, {0, -20}, {20, -20}, {20, 0}}})},
    {"o_kafa_org_2", std::make_shared<core::Path>(core::Path{{{0, 0}, {-10, 0}, {-20, 0}}})},
    {"o_parlak_efek", std::make_shared<core::Path>(core::Path{{{0, 0}, {320, -20}}})},
    {"o_pic_efekt", std::make_shared<core::Path>(core::Path{{{0, 0}, {4, -3}, {8, 0}, {4, 3}, {0, 0}}})},
};

enum GlintTimer { kSetOff, kShow, kHide, kDeeper };

}  // namespace

std::span<const HeadRow> headRows() {
  return kHeads;
}

// A kind without a path gives null; the names passed in this file are all in the table.
std::shared_ptr<const core::Path> decorationPath(std::string_view kind) {
  for (const auto& p : kPaths)
    if (kind == p.kind) return p.path;
  return nullptr;
}

void HeadDecoration::onCreate() {
  const HeadRow& r = kHeads[row()];
  xscale = yscale = r.scale;
  startPath(decorationPath(r.kind), kHeadSpeed, core::PathEnd::Stop);
  setTimer(0, r.turnAfter);
}

void HeadDecoration::onTimer(int) {
  // The creation step must run: it sets the partner's scale, path and timer, and without it the
  // alternation would end here.
  world().changeKind(*this, kHeads[row()].partner, true);
}

// Travel starts at frame 50, ten frames before the glint shows. At 2 px a frame it is seen from
// about 20 to 80 px along its 320 px path.
void Glint::onCreate() {
  alpha = 0;
  setTimer(kSetOff, 50);
  setTimer(kShow, 60);
  setTimer(kHide, 90);
  setTimer(kDeeper, 110);
}

void Glint::onTimer(int index) {
  if (index == kSetOff) startPath(decorationPath("o_parlak_efek"), kGlintSpeed, core::PathEnd::Stop);
  if (index == kShow) alpha += 0.3;
  if (index == kHide || index == kDeeper) alpha -= 0.3;
}

// The loop's four sides are 5 px each, so one pass at 0.05 px a frame takes about 400 frames.
void Wanderer::onCreate() {
  startPath(decorationPath("o_pic_efekt"), kWanderSpeed, core::PathEnd::Reverse);
}

void registerPathDecorations(core::KindRegistry& kinds) {
  for (int i = 0; i < static_cast<int>(std::size(kHeads)); ++i)
    kinds.add<HeadDecoration>(kHeads[i].kind, i).picture(kHeads[i].picture).depth(-20);
  kinds.add<Glint>("o_parlak_efek").picture("parlak_efek").depth(0);
  kinds.add<Wanderer>("o_pic_efekt").picture("pic_efekt").depth(30);
}

}  // namespace velmo::shell
