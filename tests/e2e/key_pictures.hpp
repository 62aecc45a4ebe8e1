#pragma once
// The test screen's keyboard layout with pictures of our own: a catalogue and baked PNGs in a temporary
// directory (VELMO_ASSETS and VELMO_BAKED point the binary at them), plain colours so that a
// screenshot tells a resting white key from a pressed one without depending on the real art.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../sdl/picture_fixture.hpp"
#include "process.hpp"

namespace velmo::testing {

using sdl::testing::Colour;
using sdl::testing::Png;

inline constexpr Colour kIvory{236, 230, 210}, kGlow{255, 140, 0}, kPadBlue{40, 80, 200};

inline bool near(Colour a, Colour b) {
  auto close = [](int x, int y) { return x - y < 6 && y - x < 6; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class KeyPictures {
 public:
  KeyPictures() {
    std::filesystem::create_directories(dir_.path() + "/assets/pictures");
    std::filesystem::create_directories(dir_.path() + "/baked/pictures");
    std::ofstream(dir_.path() + "/assets/pictures/test_room.tsv")
        << "test_pad\t120\t80\t0\t0\t1\ntest_ball\t24\t24\t12\t12\t1\n"
           "aaabb12\t60\t160\t0\t0\t1\nbasik_tus\t60\t160\t0\t0\t1\n"
           // The layout's other pictures are catalogued without files: they draw nothing.
           "klavye_yatagi\t720\t94\t0\t0\t1\nsiyah_tus\t40\t66\t0\t0\t1\nsiyah_tus2\t40\t95\t0\t0\t1\n"
           "ritim_atak_dogme\t60\t43\t0\t0\t1\nritim_atak_dogme_ing\t60\t43\t0\t0\t1\n"
           "ritim_atak_dogme2\t66\t43\t0\t0\t1\nss_ince3\t50\t32\t0\t0\t1\nss_ince2\t50\t32\t0\t0\t1\n"
           "ss_ince1\t50\t32\t0\t0\t1\nss_kal1\t50\t32\t0\t0\t1\nss_kal2\t50\t32\t0\t0\t1\n"
           "ss_kal3\t50\t32\t0\t0\t1\n";
    std::string baked = dir_.path() + "/baked/pictures/";
    auto solid = [](Colour c) { return [c](int, int) { return c; }; };
    ok_ = sdl::testing::writePng(baked + "aaabb12.png", 120, 320, solid(kIvory)) &&
          sdl::testing::writePng(baked + "basik_tus.png", 120, 320, solid(kGlow)) &&
          sdl::testing::writePng(baked + "test_pad.png", 240, 160, solid(kPadBlue));
  }
  bool ok() const { return ok_; }
  std::vector<std::string> env() const {
    return {"VELMO_ASSETS=" + dir_.path() + "/assets", "VELMO_BAKED=" + dir_.path() + "/baked"};
  }
  // A path in the fixture's directory.
  std::string file(const std::string& name) const { return dir_.path() + "/" + name; }

 private:
  TempDir dir_;
  bool ok_ = false;
};

// The centre of white key i (0 = do) of the keyboard layout, in the layer.
inline int whiteKeyX(int i) {
  return 65 + 60 * i + 30;
}
inline constexpr int kWhiteKeyY = 400;

}  // namespace velmo::testing
