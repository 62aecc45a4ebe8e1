#pragma once
// What the song game keeps per song after a run: the three rating thresholds, the best-score file and
// global, the result room's best-score check and replay marker with its flag, and the song list's
// best-score row with its picture and colour mark. Rows in song number order (1..12).

#include <span>

#include "app/globals.hpp"

namespace velmo::songgame {

enum class Tier { Average, Good, Great, Legend };

struct ResultRow {
  int oda;
  double good, great, legend;  // a score above each rates that tier; equal stays below
  const char* bestFile;        // section "Score", key "Score2"
  double app::Globals::*best;
  const char* check;   // the result room's best-score check
  const char* marker;  // the result room's replay marker
  double app::Globals::*replay;
  const char* listRow;      // the song list's best-score row
  const char* listPicture;  // its rating picture
  double pictureDx, pictureDy;
  const char* listMark;  // its colour mark
};

std::span<const ResultRow> resultRows();
// The row of song `oda`; song 1 for a number outside 1..12.
const ResultRow& resultRow(double oda);

// The rating rule: tests in order (at least 0, above good, above great, above legend), the last that
// holds decides.
Tier rate(const ResultRow& song, double score);

struct TierLook {
  const char* resultPicture;
  const char* resultWord;
  const char* listPicture;
  int markTint;      // BGR
  int numberColour;  // BGR
};
const TierLook& tierLook(Tier tier);

}  // namespace velmo::songgame
