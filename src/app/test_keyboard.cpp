#include "app/test_keyboard.hpp"

#include <array>

#include "app/context.hpp"

namespace velmo::app {
namespace {

// One picture of the keyboard: drawn at (x, y); a row with a code registers the key's rectangle
// (width x height from that point) and shows `pressed` over it in the frame of a press.
struct KeyPicture {
  const char* picture;
  double x, y;
  int code = 0;
  const char* pressed = nullptr;
};

constexpr double kWhiteW = 60, kWhiteH = 160;

// In drawing order: the black keys, the white keys, the accent pads, the bend keys.
constexpr KeyPicture kKeyboard[] = {
    {"siyah_tus2", 113, 322},
    {"siyah_tus2", 173, 322},
    {"siyah_tus2", 293, 322},
    {"siyah_tus2", 353, 322},
    {"siyah_tus2", 413, 322},
    {"siyah_tus2", 533, 322},
    {"siyah_tus2", 593, 322},
    {"siyah_tus2", 713, 322},
    {"siyah_tus", 803, 322},
    {"aaabb12", 65, 323, 96, "basik_tus"},
    {"aaabb12", 125, 323, 37, "basik_tus"},
    {"aaabb12", 185, 323, 38, "basik_tus"},
    {"aaabb12", 245, 323, 40, "basik_tus"},
    {"aaabb12", 305, 323, 39, "basik_tus"},
    {"aaabb12", 365, 323, 97, "basik_tus"},
    {"aaabb12", 425, 323, 98, "basik_tus"},
    {"aaabb12", 485, 323, 99, "basik_tus"},
    {"aaabb12", 545, 323, 100, "basik_tus"},
    {"aaabb12", 605, 323, 101, "basik_tus"},
    {"aaabb12", 665, 323, 102, "basik_tus"},
    {"aaabb12", 725, 323, 103, "basik_tus"},
    {"ritim_atak_dogme", 32, 250},
    {"ritim_atak_dogme2", 94, 250},
    {"ss", 5, 300},
    {"ss", 5, 325},
    {"ss", 5, 350},
    {"ss", 5, 410},
    {"ss", 5, 435},
    {"ss", 5, 460},
};
constexpr std::size_t kRows = std::size(kKeyboard);

class TestKeyboard : public Object {
 public:
  void onCreate() override {
    world().keys().setLayerSize(800, 480);
    for (std::size_t i = 0; i < kRows; ++i) {
      const KeyPicture& k = kKeyboard[i];
      pictures_[i] = world().pictures().find(k.picture);
      if (k.pressed) pressed_[i] = world().pictures().find(k.pressed);
      if (k.code) handles_[i] = world().keys().addRect(k.code, k.x, k.y, kWhiteW, kWhiteH);
    }
  }
  void onDestroy() override {
    for (input::RectHandle h : handles_)
      if (h) world().keys().removeRect(h);
  }
  void onDraw(gfx::Canvas& canvas) override {
    for (std::size_t i = 0; i < kRows; ++i) canvas.sprite(pictures_[i], 0, kKeyboard[i].x, kKeyboard[i].y);
    for (std::size_t i = 0; i < kRows; ++i)
      if (kKeyboard[i].code && keys().pressed(kKeyboard[i].code))
        canvas.sprite(pressed_[i], 0, kKeyboard[i].x, kKeyboard[i].y);
  }
  // A caption in Turkish, to see the fonts at work.
  void onDrawOverlay(gfx::Canvas& canvas) override {
    canvas.setFont("caption_font");
    canvas.setAlign(gfx::HAlign::Center, gfx::VAlign::Top);
    canvas.setColour(0xFFCC66);
    canvas.text(400, 16, "Deneme klavyesi: ÇĞİÖŞÜ çğıöşü");
    canvas.setFont("enince_font");
    canvas.setColour(gfx::kWhite);
    canvas.setAlpha(0.7);
    canvas.text(400, 44, "tuş takımı 0..7, oklar: beyaz tuşlar");
  }

 private:
  std::array<gfx::PictureId, kRows> pictures_{};
  std::array<gfx::PictureId, kRows> pressed_{};
  std::array<input::RectHandle, kRows> handles_{};
};

}  // namespace

void registerTestKeyboard(core::KindRegistry& kinds) {
  kinds.add<TestKeyboard>(kTestKeyboard);
}

}  // namespace velmo::app
