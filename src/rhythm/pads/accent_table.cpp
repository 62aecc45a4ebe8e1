/*
 * Holds the accent rows and finds one by its set number; the rows are static, so the pointers and
 * spans handed out stay valid.
 */
#include "rhythm/pads/accent_table.hpp"

namespace velmo::rhythm {
namespace {

constexpr AccentRow kRows[] = {
    {1, {{"zilgit1", "hahah", "hahah"}}, {{"heyheyhey"}}},
    {2, {{"Alla", "teytey", "teytey"}}, {{"ohhh"}}},
    {3, {{"zilgit1"}}, {}, true},
    {4, {{"crash1"}}, {{"bass1", "bass2", "bass3"}}},
    {5, {{"zillers", "crash1"}}, {{"bass1", "bass2", "bass3"}}},
    {6, {{"crash1", "dav_i_fa"}}, {{"dar1", "dar2", "dar3", "dar4"}}},
    {7, {{"crash1", "viy"}}, {{"bass1", "bass3", "clap", "dar4"}}},
    {10, {{"heyheyhey", "crash1"}}, {{"dar4", "bass2", "bass3"}}},
    {33, {{"crash1", "isliko1"}}, {{"bass1", "isliko2", "bass2", "bass3"}}},
};

}  // namespace

std::size_t SoundPick::size() const {
  // Testing n < 4 before sounds[n] keeps a full list, such as the right one of set 6, from being
  // read past its end.
  std::size_t n = 0;
  while (n < 4 && sounds[n]) ++n;
  return n;
}

std::span<const AccentRow> accentRows() {
  return kRows;
}

// The match is exact: 10 finds its row, while 8 or 2.5 gives null.
const AccentRow* accentRow(double set) {
  for (const AccentRow& row : kRows)
    if (set == row.set) return &row;
  return nullptr;
}

}  // namespace velmo::rhythm
