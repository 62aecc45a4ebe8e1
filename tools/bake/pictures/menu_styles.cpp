// The keyboard screen's settings pictures: themed stages, glass, lamp, knob, swatches, menu buttons.
#include "pictures/menu_styles.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "pictures/paint.hpp"

namespace velmo::bake::pictures {
namespace {

// Paints the pictures of a settings screen, from whole stage backgrounds down to small buttons,
// and lists them by name in menuStyles. A drawing function reads its parameters and then lays its
// shapes from back to front on the canvas's context. The helpers differ in what they leave behind:
// petal and star build a path for the caller to colour and fill, while radialLight, noteSign,
// buttonBody and drawIcon paint at once. Scattered details come from Scatter with constant seeds,
// so the number and order of its next calls decide how a picture looks.
constexpr double kPi = std::numbers::pi;
const Rgba kWhiteInk{1, 1, 1, 1};

// A fixed sequence, so every bake draws the same scattered motifs.
struct Scatter {
  std::uint32_t seed;
  double next() {
    // Unsigned arithmetic wraps at 32 bits, which serves as the modulus of this generator.
    seed = seed * 1664525u + 1013904223u;
    // The low 8 bits are dropped and the other 24 become a fraction from 0 up to but not including
    // 1. A seed of 0x80000000 gives 0.5, and the largest gives just under 1.
    return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
  }
};

void radialLight(cairo_t* cr, double cx, double cy, double r, Rgba colour, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, g);
  // This paints the whole surface, not just the circle. Beyond r cairo carries on the last stop,
  // whose alpha is 0, so nothing changes there.
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

// Builds the path from two mirrored curves between the tips and paints nothing. The path is not
// part of the state that cairo_restore brings back, so it survives for the caller's fill while the
// shift and turn are undone.
void petal(cairo_t* cr, double x, double y, double size, double turn) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_move_to(cr, 0, -size);
  cairo_curve_to(cr, size * 0.9, -size * 0.6, size * 0.6, size * 0.7, 0, size);
  cairo_curve_to(cr, -size * 0.6, size * 0.7, -size * 0.9, -size * 0.6, 0, -size);
  cairo_restore(cr);
}

// Paints with the colour the caller has already set, so setColour has to come first, unlike with
// petal and star. For size 16 the head is about 10 wide and 7 high, and the stem rises 20.8 above
// its centre.
void noteSign(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, 0.72);
  cairo_arc(cr, 0, 0, size * 0.32, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, x + size * 0.24, y - size * 1.3, size * 0.09, size * 1.3);
  cairo_fill(cr);
  cairo_move_to(cr, x + size * 0.33, y - size * 1.3);
  cairo_curve_to(cr, x + size * 0.7, y - size * 1.0, x + size * 0.8, y - size * 0.8, x + size * 0.55,
                 y - size * 0.45);
  cairo_set_line_width(cr, size * 0.09);
  cairo_stroke(cr);
}

void star(cairo_t* cr, double x, double y, double r) {
  // Ten corners, 36 degrees apart, switch between the outer radius and 0.42 of it. The first angle
  // points straight up because y grows downwards; r = 10 puts the inner corners at 4.2.
  for (int i = 0; i < 10; ++i) {
    double a = -kPi / 2 + i * kPi / 5;
    double rr = i % 2 ? r * 0.42 : r;
    if (i == 0)
      cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    else
      cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

// The motif of a bought theme, faint over the upper stage.
void drawMotif(cairo_t* cr, const std::string& motif, double w, double h, Rgba glow, Rgba accent) {
  // The generator starts afresh on each call, so a motif does not depend on what was drawn before
  // it. A name that matches no branch, such as "none", adds nothing to the stage.
  Scatter s{0x51ed270bu};
  if (motif == "petals") {
    for (int i = 0; i < 46; ++i) {
      // The values are taken in the order x, y, size, then the turn and the alpha. One more or one
      // fewer call here would move all the later petals.
      double x = s.next() * w, y = s.next() * h * 0.9, size = 4 + s.next() * 7;
      petal(cr, x, y, size, s.next() * 2 * kPi);
      setColour(cr, withAlpha(mix(glow, kWhiteInk, 0.35), 0.18 + s.next() * 0.3));
      cairo_fill(cr);
    }
    // A branch across the top left corner.
    cairo_move_to(cr, -10, 40);
    cairo_curve_to(cr, 120, 20, 200, 70, 300, 30);
    cairo_set_line_width(cr, 5);
    setColour(cr, {0.18, 0.1, 0.1, 0.7});
    cairo_stroke(cr);
  } else if (motif == "dust") {
    for (int i = 0; i < 260; ++i) {
      double x = s.next() * w, y = s.next() * h, r = 0.5 + s.next() * 1.8;
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      setColour(cr, withAlpha(mix(glow, kWhiteInk, 0.5), 0.08 + s.next() * 0.3));
      cairo_fill(cr);
    }
    // Shafts of light through the dust.
    for (int i = 0; i < 3; ++i) {
      // The shafts start at fixed places, 180, 370 and 560, whatever the width. They lean to the
      // right and widen from 70 at the top to 130 at their foot.
      double x0 = 180 + i * 190;
      cairo_move_to(cr, x0, 0);
      cairo_line_to(cr, x0 + 70, 0);
      cairo_line_to(cr, x0 + 190, h * 0.6);
      cairo_line_to(cr, x0 + 60, h * 0.6);
      cairo_close_path(cr);
      verticalGradient(cr, 0, h * 0.6, withAlpha(glow, 0.14), withAlpha(glow, 0));
      cairo_fill(cr);
    }
  } else if (motif == "fingers") {
    // Keys seen from above in a sweep, with the light of a pressed one.
    for (int i = 0; i < 18; ++i) {
      double x = 40 + i * 42;
      // The sine moves the top edge of the keys between 30 and 90, which gives the row its sweep.
      roundedRect(cr, x, 60 + 30 * std::sin(i * 0.45), 34, 120, 4);
      setColour(cr, withAlpha(kWhiteInk, i == 7 || i == 11 ? 0.22 : 0.07));
      cairo_fill(cr);
    }
    // The centre is the middle of key 7: 40 + 7 * 42 is its left edge and 17 is half its width, so
    // x = 351. A change to the key spacing above has to be made here as well.
    radialLight(cr, 40 + 7 * 42 + 17, 130, 90, accent, 0.35);
  } else if (motif == "stars") {
    for (int i = 0; i < 26; ++i) {
      double x = s.next() * w, y = s.next() * h * 0.8, r = 3 + s.next() * 9;
      star(cr, x, y, r);
      // Every third star, beginning with the first, takes the accent; the others take the whitened
      // glow.
      setColour(cr, withAlpha(i % 3 ? mix(glow, kWhiteInk, 0.4) : accent, 0.25 + s.next() * 0.35));
      cairo_fill(cr);
    }
    // Speed lines from the middle.
    for (int i = 0; i < 40; ++i) {
      // The lines start 160 to 240 from their centre and run 140 outwards, so the middle stays
      // open.
      double a = s.next() * 2 * kPi, r0 = 160 + s.next() * 80;
      cairo_move_to(cr, w / 2 + r0 * std::cos(a), h * 0.3 + r0 * std::sin(a));
      cairo_line_to(cr, w / 2 + (r0 + 140) * std::cos(a), h * 0.3 + (r0 + 140) * std::sin(a));
      cairo_set_line_width(cr, 1.2);
      setColour(cr, withAlpha(kWhiteInk, 0.06));
      cairo_stroke(cr);
    }
  } else if (motif == "notes") {
    // A staff of five lines with notes on it, waving across the stage.
    for (int line = 0; line < 5; ++line) {
      // Steps of 8 are short enough for straight pieces to look like a curve. The test for x == 0
      // is exact because the loop starts at that very value.
      for (double x = 0; x <= w; x += 8) {
        double y = 70 + line * 12 + 24 * std::sin(x / 130);
        if (x == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      }
      cairo_set_line_width(cr, 1);
      setColour(cr, withAlpha(mix(glow, kWhiteInk, 0.4), 0.22));
      cairo_stroke(cr);
    }
    for (int i = 0; i < 12; ++i) {
      double x = 40 + i * 64 + s.next() * 20;
      double y = 70 + 12 * std::floor(s.next() * 5) + 24 * std::sin(x / 130);
      setColour(cr, withAlpha(i % 2 ? accent : mix(glow, kWhiteInk, 0.3), 0.5));
      noteSign(cr, x, y, 16);
    }
  }
}

// Rounded button body with a bevel, lit edge when on.
void buttonBody(cairo_t* cr, double x, double y, double w, double h, Rgba face, Rgba glow, bool lit) {
  roundedRect(cr, x, y + 1.5, w, h - 1.5, 6);
  setColour(cr, {0, 0, 0, 0.45});
  cairo_fill(cr);
  roundedRect(cr, x, y, w, h - 2, 6);
  verticalGradient(cr, y, y + h, mix(face, kWhiteInk, 0.12), shade(face, 0.8));
  cairo_fill_preserve(cr);
  // The fill before this keeps the path and the edge stroke after it uses it again, so the path
  // has to be in place here and still be there afterwards.
  if (lit) glowPath(cr, glow, 3);
  cairo_set_line_width(cr, 1);
  setColour(cr, lit ? glow : Rgba{1, 1, 1, 0.14});
  cairo_stroke(cr);
}

void drawIcon(cairo_t* cr, const std::string& icon, double cx, double cy, double s, Rgba ink) {
  // Ink, width and round cap are set up front as the common start, and a branch changes just what
  // differs. Shapes are given as fractions of s around the centre, so an icon scales with s; an
  // unknown name draws nothing. The round cap stays set after the call.
  setColour(cr, ink);
  cairo_set_line_width(cr, s * 0.14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (icon == "menu") {
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(cr, cx - s * 0.5, cy + i * s * 0.32);
      cairo_line_to(cr, cx + s * 0.5, cy + i * s * 0.32);
    }
    cairo_stroke(cr);
  } else if (icon == "back") {
    cairo_move_to(cr, cx + s * 0.1, cy - s * 0.4);
    cairo_line_to(cr, cx - s * 0.35, cy);
    cairo_line_to(cr, cx + s * 0.1, cy + s * 0.4);
    cairo_move_to(cr, cx - s * 0.3, cy);
    cairo_line_to(cr, cx + s * 0.45, cy);
    cairo_stroke(cr);
  } else if (icon == "close") {
    cairo_move_to(cr, cx - s * 0.35, cy - s * 0.35);
    cairo_line_to(cr, cx + s * 0.35, cy + s * 0.35);
    cairo_move_to(cr, cx + s * 0.35, cy - s * 0.35);
    cairo_line_to(cr, cx - s * 0.35, cy + s * 0.35);
    cairo_stroke(cr);
  } else if (icon == "gear") {
    for (int i = 0; i < 8; ++i) {
      double a = i * kPi / 4;
      cairo_move_to(cr, cx + s * 0.3 * std::cos(a), cy + s * 0.3 * std::sin(a));
      cairo_line_to(cr, cx + s * 0.5 * std::cos(a), cy + s * 0.5 * std::sin(a));
    }
    // The teeth are stroked before the hub is added. cairo_arc joins on to an open path with a
    // straight line, and stroking clears the path first.
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, s * 0.3, 0, 2 * kPi);
    cairo_stroke(cr);
  } else if (icon == "facebook") {
    roundedRect(cr, cx - s * 0.5, cy - s * 0.5, s, s, s * 0.2);
    // This icon replaces the ink with fixed colours, so it looks the same on a lit and on an unlit
    // button.
    setColour(cr, {0.23, 0.35, 0.6, 1});
    cairo_fill(cr);
    cairo_move_to(cr, cx + s * 0.25, cy - s * 0.32);
    cairo_line_to(cr, cx + s * 0.1, cy - s * 0.32);
    cairo_curve_to(cr, cx - s * 0.05, cy - s * 0.32, cx - s * 0.05, cy - s * 0.2, cx - s * 0.05,
                   cy - s * 0.1);
    cairo_line_to(cr, cx - s * 0.05, cy + s * 0.5);
    cairo_move_to(cr, cx - s * 0.22, cy + s * 0.02);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.02);
    setColour(cr, kWhiteInk);
    cairo_stroke(cr);
  } else if (icon == "shield") {
    cairo_move_to(cr, cx, cy - s * 0.5);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.32);
    cairo_curve_to(cr, cx + s * 0.4, cy + s * 0.1, cx + s * 0.2, cy + s * 0.35, cx, cy + s * 0.5);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.35, cx - s * 0.4, cy + s * 0.1, cx - s * 0.4, cy - s * 0.32);
    cairo_close_path(cr);
    cairo_stroke(cr);
  } else if (icon == "globe") {
    cairo_arc(cr, cx, cy, s * 0.45, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.45, 1);
    cairo_arc(cr, 0, 0, s * 0.45, 0, 2 * kPi);
    // The squeezed scale turns the circle into a narrow ellipse. It is undone before the stroke
    // because the pen is scaled as well, and the sides would otherwise come out thinner than the
    // top and bottom.
    cairo_restore(cr);
    cairo_move_to(cr, cx - s * 0.45, cy);
    cairo_line_to(cr, cx + s * 0.45, cy);
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
  } else if (icon == "vibrate" || icon == "vibrate_off") {
    roundedRect(cr, cx - s * 0.2, cy - s * 0.45, s * 0.4, s * 0.9, s * 0.08);
    cairo_stroke(cr);
    // The factor of -1 or 1 mirrors one zigzag to both sides of the body.
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx + side * s * 0.36, cy - s * 0.25);
      cairo_line_to(cr, cx + side * s * 0.46, cy - s * 0.08);
      cairo_line_to(cr, cx + side * s * 0.36, cy + s * 0.08);
      cairo_line_to(cr, cx + side * s * 0.46, cy + s * 0.25);
    }
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
    // Both names share the drawing above. The red slash comes last so that it crosses over it.
    if (icon == "vibrate_off") {
      cairo_move_to(cr, cx - s * 0.5, cy + s * 0.5);
      cairo_line_to(cr, cx + s * 0.5, cy - s * 0.5);
      setColour(cr, {1, 0.35, 0.35, 1});
      cairo_set_line_width(cr, s * 0.12);
      cairo_stroke(cr);
    }
  } else if (icon == "instagram") {
    roundedRect(cr, cx - s * 0.45, cy - s * 0.45, s * 0.9, s * 0.9, s * 0.25);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, s * 0.2, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_arc(cr, cx + s * 0.24, cy - s * 0.24, s * 0.05, 0, 2 * kPi);
    cairo_fill(cr);
  } else if (icon == "play" || icon == "playlist") {
    roundedRect(cr, cx - s * 0.5, cy - s * 0.35, s, s * 0.7, s * 0.18);
    setColour(cr, {0.8, 0.15, 0.15, 1});
    cairo_fill(cr);
    cairo_move_to(cr, cx - s * 0.14, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.22, cy);
    cairo_line_to(cr, cx - s * 0.14, cy + s * 0.2);
    cairo_close_path(cr);
    setColour(cr, kWhiteInk);
    cairo_fill(cr);
    if (icon == "playlist") {
      cairo_set_line_width(cr, s * 0.08);
      for (double dy : {0.48, 0.6}) {
        cairo_move_to(cr, cx - s * 0.45, cy + s * dy);
        cairo_line_to(cr, cx + s * 0.45, cy + s * dy);
      }
      // The badge and its triangle have changed the colour, so the ink is set again for the two
      // lines below them.
      setColour(cr, ink);
      cairo_stroke(cr);
    }
  } else if (icon == "note") {
    cairo_arc(cr, cx - s * 0.15, cy + s * 0.28, s * 0.17, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_move_to(cr, cx + s * 0.02, cy + s * 0.28);
    cairo_line_to(cr, cx + s * 0.02, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.2, cx + s * 0.35, cy - s * 0.2, cx + s * 0.4, cy - s * 0.1);
    cairo_stroke(cr);
  } else if (icon == "store") {
    roundedRect(cr, cx - s * 0.38, cy - s * 0.18, s * 0.76, s * 0.62, s * 0.08);
    cairo_stroke(cr);
    // With y growing downwards, going from pi to 2 pi passes over the top, so the half circle
    // stands above the bag as its handle.
    cairo_arc(cr, cx, cy - s * 0.18, s * 0.2, kPi, 2 * kPi);
    cairo_stroke(cr);
  } else if (icon == "check") {
    cairo_move_to(cr, cx - s * 0.4, cy);
    cairo_line_to(cr, cx - s * 0.1, cy + s * 0.3);
    cairo_line_to(cr, cx + s * 0.42, cy - s * 0.32);
    cairo_stroke(cr);
  } else if (icon == "keys") {
    for (int i = 0; i < 4; ++i) {
      // The pitch is 0.25s and a bar is 0.22s wide. For s = 18 that is 4.5 and 3.96, which leaves
      // a thin gap between the bars.
      cairo_rectangle(cr, cx - s * 0.5 + i * s * 0.25, cy - s * 0.4, s * 0.22, s * 0.8);
    }
    cairo_fill(cr);
  }
}

}  // namespace

void drawThemeStage(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba top = p.colour("top", "$stage_top");
  Rgba bottom = p.colour("bottom", "$stage_bottom");
  Rgba glow = p.colour("glow", "$glow");
  Rgba accent = p.colour("accent", "$accent");
  std::string motif = p.text("motif", "none");
  double strength = p.number("strength", 0.45);
  double w = c.width, h = c.height;

  verticalGradient(cr, 0, h, top, bottom);
  cairo_paint(cr);
  // The theme's light falls from above the middle of the stage, with a second, warmer one aside.
  radialLight(cr, w * 0.5, -h * 0.1, h * 0.95, glow, strength);
  // This light is tied to the strength of the first one: the default 0.45 gives 0.1575 here, so
  // one parameter dims or lifts both.
  radialLight(cr, w * 0.85, h * 0.15, h * 0.5, accent, strength * 0.35);
  drawMotif(cr, motif, w, h, glow, accent);

  // A separate generator with its own seed keeps this grain the same whichever motif was drawn
  // before it.
  Scatter s{0x9e3779b9u};
  for (double y = 0; y < h; y += 1.5) {
    double a = s.next() * 0.035;
    setColour(cr, s.next() > 0.5 ? Rgba{1, 1, 1, a} : Rgba{0, 0, 0, a});
    cairo_rectangle(cr, 0, y, w, 0.75);
    cairo_fill(cr);
  }
  // A thin lit rule where the theme's light meets the control band.
  cairo_pattern_t* rule = cairo_pattern_create_linear(0, 0, w, 0);
  // The end stops keep the glow's colour with an alpha of 0, so the rule fades out towards both
  // sides without turning grey.
  cairo_pattern_add_color_stop_rgba(rule, 0, glow.r, glow.g, glow.b, 0);
  cairo_pattern_add_color_stop_rgba(rule, 0.5, glow.r, glow.g, glow.b, 0.7);
  cairo_pattern_add_color_stop_rgba(rule, 1, glow.r, glow.g, glow.b, 0);
  cairo_set_source(cr, rule);
  cairo_rectangle(cr, 0, h * 0.49, w, 1.2);
  cairo_fill(cr);
  cairo_pattern_destroy(rule);

  // The vignette comes last so that it darkens the edges of everything below it, the rule
  // included.
  paintVignette(cr, w, h, 0.4);
}

void drawBandStrip(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba band = c.p.colour("band", "$band");
  double opacity = c.p.number("opacity", 0.82);
  double w = c.width, h = c.height;
  verticalGradient(cr, 0, h, withAlpha(mix(band, kWhiteInk, 0.04), opacity), withAlpha(band, opacity));
  // The band stops 6 short of the foot, and that strip is kept for the shadow it casts. For h =
  // 120 the band covers 0 to 114 and the shadow fades out from 114 to 120.
  cairo_rectangle(cr, 0, 0, w, h - 6);
  cairo_fill(cr);
  setColour(cr, {1, 1, 1, 0.16});
  cairo_rectangle(cr, 0, 0, w, 0.75);
  cairo_fill(cr);
  verticalGradient(cr, h - 6, h, {0, 0, 0, 0.3}, {0, 0, 0, 0});
  cairo_rectangle(cr, 0, h - 6, w, 6);
  cairo_fill(cr);
}

void drawGlass(Canvas& c) {
  cairo_t* cr = c.cr;
  std::string shape = c.p.text("shape", "shine");
  Rgba tint = c.p.colour("tint", "#ffffff");
  double w = c.width, h = c.height;
  if (shape == "shine") {
    // Two slanted bands of light, as on a pane of glass over the stage.
    for (auto [x0, width, a] :
         std::array<std::array<double, 3>, 2>{{{0.1, 0.45, 0.22}, {0.62, 0.18, 0.16}}}) {
      // The top edge is moved right by 0.35 of the height, which gives the band its slant. For w =
      // 800 and h = 100 the first band runs from 115 to 475 at the top and from 80 to 440 at the
      // foot.
      cairo_move_to(cr, w * x0 + h * 0.35, 0);
      cairo_line_to(cr, w * (x0 + width) + h * 0.35, 0);
      cairo_line_to(cr, w * (x0 + width), h);
      cairo_line_to(cr, w * x0, h);
      cairo_close_path(cr);
      verticalGradient(cr, 0, h, withAlpha(tint, a), withAlpha(tint, 0.02));
      cairo_fill(cr);
    }
  } else {
    // Old glass: a faint tint, uneven waves and a few seeds of air.
    setColour(cr, withAlpha(tint, 0.07));
    // Any shape other than "shine" ends up here, a misspelt one too.
    cairo_paint(cr);
    Scatter s{0x2545f491u};
    for (int i = 0; i < 14; ++i) {
      double y = s.next() * h;
      cairo_move_to(cr, 0, y);
      // Adding i to the angle shifts the wave from line to line, so neighbouring lines do not run
      // in step.
      for (double x = 0; x <= w; x += 20) cairo_line_to(cr, x, y + 6 * std::sin(x / 60 + i));
      cairo_set_line_width(cr, 2 + s.next() * 6);
      setColour(cr, withAlpha(kWhiteInk, 0.03 + s.next() * 0.04));
      cairo_stroke(cr);
    }
    for (int i = 0; i < 40; ++i) {
      cairo_arc(cr, s.next() * w, s.next() * h, 0.8 + s.next() * 1.6, 0, 2 * kPi);
      setColour(cr, withAlpha(kWhiteInk, 0.18));
      cairo_fill(cr);
    }
    // No window lead: the pane spans the band in one piece, so no line runs through the controls.
  }
}

void drawLamp(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba light = c.p.colour("light", "$accent");
  double w = c.width, h = c.height, cx = w / 2;
  // The cone of light first, then the cord and the shade over it.
  cairo_move_to(cr, cx - 18, 44);
  cairo_line_to(cr, cx + 18, 44);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  verticalGradient(cr, 44, h, withAlpha(light, 0.35), withAlpha(light, 0));
  cairo_fill(cr);
  setColour(cr, {0.1, 0.1, 0.1, 1});
  cairo_rectangle(cr, cx - 1, 0, 2, 26);
  cairo_fill(cr);
  // The shade reaches down to 46 and is wider than the cone at that height, so it hides the cone's
  // upper edge at 44.
  cairo_move_to(cr, cx - 10, 26);
  cairo_line_to(cr, cx + 10, 26);
  cairo_line_to(cr, cx + 24, 46);
  cairo_line_to(cr, cx - 24, 46);
  cairo_close_path(cr);
  verticalGradient(cr, 26, 46, {0.25, 0.24, 0.22, 1}, {0.1, 0.1, 0.1, 1});
  cairo_fill(cr);
  // From 0 to pi is the lower half of the circle, since y grows downwards. The bulb therefore
  // hangs out below the shade, down to 53.
  cairo_arc(cr, cx, 46, 7, 0, kPi);
  setColour(cr, mix(light, kWhiteInk, 0.6));
  cairo_fill(cr);
}

void drawThemeKnob(Canvas& c) {
  cairo_t* cr = c.cr;
  // The 2 taken off the radius leaves room for the shadow, which lies 1.5 lower: at 60 by 60 the
  // radius is 28 and the shadow ends at 59.5.
  double w = c.width, h = c.height, cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
  cairo_arc(cr, cx, cy + 1.5, r, 0, 2 * kPi);
  setColour(cr, {0, 0, 0, 0.5});
  cairo_fill(cr);
  cairo_pattern_t* metal = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(metal, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(metal, 0.7, 0.78, 0.79, 0.8, 1);
  cairo_pattern_add_color_stop_rgba(metal, 1, 0.55, 0.56, 0.58, 1);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, metal);
  cairo_fill(cr);
  cairo_pattern_destroy(metal);
  // The pointer points up; the runtime turns the picture.
  cairo_move_to(cr, cx, cy - r * 0.2);
  // The line starts a little above the centre and stops short of the rim, so the picture shows its
  // angle clearly when turned about its middle.
  cairo_line_to(cr, cx, cy - r * 0.85);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColour(cr, {0.12, 0.12, 0.14, 1});
  cairo_stroke(cr);
}

void drawSwatch(Canvas& c) {
  cairo_t* cr = c.cr;
  Rgba colour = c.p.colour("colour", "$accent");
  // The dark ring reaches 2 beyond the gem, so the 3 taken off leaves a margin of 1. A 40 by 40
  // picture has a gem radius of 17 and a ring radius of 19.
  double w = c.width, h = c.height, cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
  cairo_arc(cr, cx, cy, r + 2, 0, 2 * kPi);
  setColour(cr, {0.08, 0.08, 0.1, 1});
  cairo_fill(cr);
  cairo_pattern_t* gem = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, 0, cx, cy, r);
  Rgba light = mix(colour, kWhiteInk, 0.45);
  cairo_pattern_add_color_stop_rgba(gem, 0, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(gem, 1, colour.r * 0.7, colour.g * 0.7, colour.b * 0.7, 1);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_set_source(cr, gem);
  cairo_fill_preserve(cr);
  // The fill has been done and the context holds its own reference, so the pattern can go before
  // the stroke, which sets a new colour and uses the kept path.
  cairo_pattern_destroy(gem);
  cairo_set_line_width(cr, 1);
  setColour(cr, {1, 1, 1, 0.35});
  cairo_stroke(cr);
}

void drawIconButton(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba face = p.colour("face", "$button_face");
  Rgba glow = p.colour("glow", "$glow");
  std::string icon = p.text("icon");
  std::string label = p.text("label");
  bool lit = p.flag("lit");
  double w = c.width, h = c.height;
  // A strip of frames pulses its lit edge.
  if (c.frames > 1) glow = withAlpha(glow, 0.55 + 0.45 * std::cos(2 * kPi * c.frame / c.frames));
  // In a strip the glow's alpha has by now been scaled by a cosine: four frames give 1, 0.55, 0.1
  // and 0.55, and the next would be 1 again, so the loop closes without a jump. A single picture
  // keeps the full glow.
  buttonBody(cr, 1, 1, w - 2, h - 2, face, glow, lit);
  // The icon takes half the height but no more than 18: a button 30 high gets 15 and one 48 high
  // gets 18.
  double iconSize = std::min(h * 0.5, 18.0);
  Rgba ink = p.colour("text", "$text");
  if (label.empty()) {
    // Without a label the icon goes to the middle and the function ends here, so the label's
    // parameters are not read.
    drawIcon(cr, icon, w / 2, h / 2, iconSize, lit ? mix(glow, kWhiteInk, 0.5) : ink);
    return;
  }
  double labelX = 6;
  if (!icon.empty()) {
    drawIcon(cr, icon, 6 + iconSize / 2 + 4, h / 2, iconSize, lit ? mix(glow, kWhiteInk, 0.4) : ink);
    // The icon starts at 10, so a size of 18 ends at 28 and the text box begins at 32, a gap of 4.
    labelX = iconSize + 14;
  }
  LabelStyle style;
  style.size = p.number("label_size", h * 0.34);
  style.colour = ink;
  style.language = p.text("lang", "tr");
  drawLabel(cr, label, style, labelX, 0, w - labelX - 6, h);
}

void drawCaption(Canvas& c) {
  LabelStyle style;
  style.size = c.p.number("label_size", c.height * 0.42);
  style.colour = c.p.colour("text", "$text");
  style.language = c.p.text("lang", "tr");
  std::string label = c.p.text("label");
  // Engraved: a dark line under the light letters.
  LabelStyle shadow = style;
  // The shadow is a copy of the finished style, so size and language match and just the colour
  // differs. It is drawn first and 1 lower, so the light letters cover most of it.
  shadow.colour = {0, 0, 0, 0.6};
  drawLabel(c.cr, label, shadow, 0, 1, c.width, c.height);
  drawLabel(c.cr, label, style, 0, 0, c.width, c.height);
}

void drawCard(Canvas& c) {
  cairo_t* cr = c.cr;
  Params& p = c.p;
  Rgba face = p.colour("face", "$panel_face");
  Rgba glow = p.colour("glow", "$glow");
  std::string title = p.text("title");
  std::string lines = p.text("lines");
  double w = c.width, h = c.height;
  // The largest layer goes first and fits the picture's width exactly: i = 4 starts at x = 0 and
  // is w wide. Where all four overlap the darkness adds up to 1 - 0.9^4, about 0.34, so the shadow
  // softens outwards.
  for (int i = 4; i >= 1; --i) {
    roundedRect(cr, 4 - i, 6 - i, w - 8 + 2 * i, h - 10 + 2 * i, 12 + i);
    setColour(cr, {0, 0, 0, 0.1});
    cairo_fill(cr);
  }
  roundedRect(cr, 4, 4, w - 8, h - 10, 12);
  verticalGradient(cr, 4, h - 6, mix(face, kWhiteInk, 0.08), shade(face, 0.8));
  cairo_fill_preserve(cr);
  setColour(cr, withAlpha(glow, 0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  LabelStyle titleStyle;
  titleStyle.size = 16;
  titleStyle.colour = mix(glow, kWhiteInk, 0.5);
  drawLabel(cr, title, titleStyle, 12, 10, w - 24, 28);
  setColour(cr, withAlpha(glow, 0.5));
  cairo_rectangle(cr, 24, 40, w - 48, 1);
  cairo_fill(cr);
  const std::vector<std::string> rows = splitLines(lines);
  LabelStyle lineStyle;
  lineStyle.size = 12;
  lineStyle.font = "DejaVu Sans Condensed";
  lineStyle.colour = p.colour("text", "$text");
  // The rows fill the space from 46 down to 12 above the foot: h = 178 with 4 rows gives 120 / 4 =
  // 30. The lower bound of 1 avoids a division by zero when there are no rows.
  double rowH = (h - 58) / static_cast<double>(std::max<std::size_t>(rows.size(), 1));
  for (std::size_t i = 0; i < rows.size(); ++i)
    drawLabel(cr, rows[i], lineStyle, 16, 46 + static_cast<double>(i) * rowH, w - 32, rowH);
}

std::span<const Style> menuStyles() {
  // The table has to be static because the returned span merely points at it; an ordinary local
  // array would be gone when the function returns.
  static constexpr std::array kMenuStyles = {
      Style{"theme_stage", drawThemeStage},
      Style{"band", drawBandStrip},
      Style{"glass", drawGlass},
      Style{"lamp", drawLamp},
      Style{"theme_knob", drawThemeKnob},
      Style{"swatch", drawSwatch},
      Style{"icon_button", drawIconButton},
      Style{"caption", drawCaption},
      Style{"card", drawCard},
  };
  return kMenuStyles;
}

}  // namespace velmo::bake::pictures
