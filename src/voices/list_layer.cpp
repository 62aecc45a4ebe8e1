#include "voices/list_layer.hpp"

#include <algorithm>

namespace velmo::voices {
namespace {

struct Family {
  const char* prefix;
  int first, last;  // numbered kinds prefix + first .. prefix + last; 0, 0 for a single kind
  const char* suffix;
};

constexpr Family kLayer[] = {
    {"b_ses_", 1, 83, ""},                                          // voice and kit-hit entries
    {"b_ritim_", 1, 98, ""},                                        // rhythm entries
    {"b_ses_bos", 0, 0, ""},                                        // EMPTY tiles
    {"b_ses_darbuka_kit", 0, 0, ""}, {"b_ses_3_reklam", 0, 0, ""},  // the voice list's ad-lock covers
    {"b_ses_20_reklam", 0, 0, ""},   {"b_ses_23_reklam", 0, 0, ""},   {"b_ses_49_reklam", 0, 0, ""},
    {"b_ritim_23_reklam", 0, 0, ""},  // the rhythm list's ad-lock covers
    {"b_ritim_40_reklam", 0, 0, ""}, {"b_ritim_41_reklam", 0, 0, ""}, {"b_ritim_70_reklam", 0, 0, ""},
    {"b_ritim_71_reklam", 0, 0, ""}, {"b_ritim_72_reklam", 0, 0, ""}, {"b_ritim_73_reklam", 0, 0, ""},
    {"b_reklam", 1, 11, "_secildi"},  // ad-unlock prompts, made at their covers
    {"b_ses_secildi", 0, 0, ""},      // the selection frame
    {"kilit_tr_o", 0, 0, ""},         // the rhythm list's padlock plate
};

}  // namespace

const std::vector<std::string>& listLayerKinds() {
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> out;
    for (const Family& f : kLayer) {
      if (f.first == 0) {
        out.emplace_back(f.prefix);
        continue;
      }
      for (int n = f.first; n <= f.last; ++n) out.push_back(f.prefix + std::to_string(n) + f.suffix);
    }
    return out;
  }();
  return kinds;
}

LayerExtent listLayerExtent(const core::World& world) {
  LayerExtent e;
  for (const std::string& kind : listLayerKinds())
    for (const core::Instance* i : world.all(kind)) {
      core::Box b = i->box();
      if (!b.valid) continue;
      core::Box::Bounds edges = b.bounds();
      e.left = e.found ? std::min(e.left, edges.left) : edges.left;
      e.right = e.found ? std::max(e.right, edges.right) : edges.right;
      e.found = true;
    }
  return e;
}

void shiftListLayer(core::World& world, double dx) {
  if (dx == 0) return;
  for (const std::string& kind : listLayerKinds())
    for (core::Instance* i : world.all(kind)) {
      i->x += dx;
      i->xprevious += dx;
    }
}

}  // namespace velmo::voices
