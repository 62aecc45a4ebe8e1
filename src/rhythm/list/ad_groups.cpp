/*
 * Holds the fixed table of the list's seven groups and answers by whole table, by number and by
 * lock state. The flag is stored as a pointer to a member of Globals, so the table itself holds no
 * state and the caller's Globals supplies the value.
 */
#include "rhythm/list/ad_groups.hpp"

namespace velmo::rhythm::list {
namespace {

using app::Globals;

// A cover stands on its group's middle entry (group 10's between its two) and spans the column.
constexpr RhythmGroup kGroups[] = {
    {5, &Globals::reklam_5, "rek_5.ini", "b_ritim_40_reklam", 776, 271, 0.1, "b_reklam5_secildi"},
    {6, &Globals::reklam_6, "rek_6.ini", "b_ritim_41_reklam", 901, 271, 0, "b_reklam6_secildi"},
    {7, &Globals::reklam_7, "rek_7.ini", "b_ritim_70_reklam", 1151, 271, 0, "b_reklam7_secildi"},
    {8, &Globals::reklam_8, "rek_8.ini", "b_ritim_71_reklam", 1276, 271, 0, "b_reklam8_secildi"},
    {9, &Globals::reklam_9, "rek_9.ini", "b_ritim_72_reklam", 1401, 271, 0, "b_reklam9_secildi"},
    {10, &Globals::reklam_10, "rek_10.ini", "b_ritim_73_reklam", 1526, 242, 0, "b_reklam10_secildi"},
    {11, &Globals::reklam_11, "rek_11.ini", "b_ritim_23_reklam", 526, 271, 0.1, "b_reklam11_secildi"},
};

}  // namespace

std::span<const RhythmGroup> rhythmGroups() {
  return kGroups;
}

// Searches by number, not position: 5 finds the first row, 0 finds none.
const RhythmGroup* rhythmGroup(int number) {
  for (const RhythmGroup& group : kGroups)
    if (group.number == number) return &group;
  return nullptr;
}

bool rhythmGroupUnlocked(const app::Globals& g, int number) {
  const RhythmGroup* group = rhythmGroup(number);
  // A number without a row counts as unlocked; a listed group needs its flag to be exactly 1.
  return !group || g.*(group->flag) == 1;
}

}  // namespace velmo::rhythm::list
