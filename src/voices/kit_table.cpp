/*
 * Holds the kit hits as constant data and hands them out as a read-only view. Tiles find their row
 * by position, while their kind names come from the number column, so the row order and the
 * numbers matter separately.
 */
#include "voices/kit_table.hpp"

#include <iterator>

namespace velmo::voices {
namespace {

// Rows up to 69 grow in, and those from 70 on appear at full size. Each number becomes part of a
// kind name, so it must stay unique. Number 51 sits at index 0 and 83 at index 32.
constexpr KitRow kKits[] = {
    {51, "DARBUKA 1", "Arabic Kit", "dar1", true},     {52, "DARBUKA 2", "Arabic Kit", "dar2", true},
    {53, "DARBUKA 3", "Arabic Kit", "dar3", true},     {54, "DARBUKA 4", "Arabic Kit", "dar4", true},
    {55, "DARBUKA 5", "Arabic Kit", "dav_fa", true},   {56, "DARBUKA 6", "Arabic Kit", "dav_la", true},
    {57, "DARBUKA 7", "Arabic Kit", "dav_i_do", true}, {58, "DARBUKA 8", "Arabic Kit", "amana", true},
    {59, "DARBUKA 9", "Arabic Kit", "dav_do", true},   {60, "DAVUL 1", "Turkish Kit", "dav_i_sol", true},
    {61, "DAVUL 2", "Turkish Kit", "dav_sol", true},   {62, "DAVUL 3", "Turkish Kit", "dav_si", true},
    {63, "DAVUL 4", "Turkish Kit", "atako2", true},    {64, "DAVUL 5", "Turkish Kit", "atako1", true},
    {65, "DAVUL 6", "Turkish Kit", "dav_son", true},   {66, "TECHNO 1", "Drum Kit", "tekno1", true},
    {67, "TECHNO 2", "Drum Kit", "tekno2", true},      {68, "CRASH", "Drum Kit", "crash1", true},
    {69, "BATERI 1", "Drum Kit", "bass1", true},       {70, "BATERI 2", "Drum Kit", "bass2", false},
    {71, "BATERI 3", "Drum Kit", "bass3", false},      {72, "CLAP", "Drum Kit", "clap", false},
    {73, "ZIL", "Drum Kit", "zillers", false},         {74, "DEF", "Drum Kit", "dav_i_fa", false},
    {75, "ISLIK 1", "Voice Kit", "isliko1", false},    {76, "ISLIK 2", "Voice Kit", "isliko2", false},
    {77, "COSKU", "Voice Kit", "Alla", false},         {78, "OH", "Voice Kit", "ohhh", false},
    {79, "TEY TEY", "Voice Kit", "teytey", false},     {80, "HAH!", "Voice Kit", "hahah", false},
    {81, "VIY!", "Voice Kit", "viy", false},           {82, "ZILGIT", "Voice Kit", "zilgit1", false},
    {83, "HEY", "Voice Kit", "heyheyhey", false},
};
// 83 - 51 + 1 = 33 rows. This checks the count only, not that the numbers run without gaps or
// repeats.
static_assert(std::size(kKits) == kLastKitHit - kFirstKitHit + 1);

}  // namespace

std::span<const KitRow> kitTable() {
  // The array has static storage, so the span stays valid for the whole run.
  return kKits;
}

}  // namespace velmo::voices
