/*
 * Holds the table of ad unlock groups and decides, for a list being opened, which of them are
 * covered. The lock state lives twice: as a flag in Globals for this run and as a value in the
 * group's own file. Opening a list reconciles the two through readGroupAndCoverIfLocked(), where a
 * flag of 1 wins over the file and any other flag is replaced by what the file says.
 */
#include "app/unlock_groups.hpp"

#include "platform/services/settings.hpp"

namespace velmo::app {
namespace {

// The prompt's picture says how many entries it opens: three, two or one.
#define THREE \
  { "izle_3llu_tr", "izle_3llu_ing", "izle_3llu_ar" }
#define TWO \
  { "izle2_3llu_tr", "izle2_3llu_in", "izle2_3llu_ar" }
#define ONE \
  { "izle_4llu_tr", "izle_4llu_in", "izle_4llu_ar" }

// Row order matters: unlockGroup() takes group N from row N - 1, and rhythmListGroups() cuts the
// table after the first kVoiceGroupCount rows.
constexpr UnlockGroup kGroups[] = {
    {1, &Globals::reklam_1, "rek_1.ini", "b_ses_23_reklam", 526, 271, 0, "b_reklam1_secildi", THREE},
    {2, &Globals::reklam_2, "rek_2.ini", "b_ses_49_reklam", 776, 214, 0, "b_reklam2_secildi", THREE},
    {3, &Globals::reklam_3, "rek_3.ini", "b_ses_20_reklam", 151, 299, 0, "b_reklam3_secildi", TWO},
    {4, &Globals::reklam_4, "rek_4.ini", "b_ses_3_reklam", 276, 100, 0, "b_reklam4_secildi", ONE},
    {5, &Globals::reklam_5, "rek_5.ini", "b_ritim_40_reklam", 776, 271, 0.1, "b_reklam5_secildi", THREE},
    {6, &Globals::reklam_6, "rek_6.ini", "b_ritim_41_reklam", 901, 271, 0, "b_reklam6_secildi", THREE},
    {7, &Globals::reklam_7, "rek_7.ini", "b_ritim_70_reklam", 1151, 271, 0, "b_reklam7_secildi", THREE},
    {8, &Globals::reklam_8, "rek_8.ini", "b_ritim_71_reklam", 1276, 271, 0, "b_reklam8_secildi", THREE},
    {9, &Globals::reklam_9, "rek_9.ini", "b_ritim_72_reklam", 1401, 271, 0, "b_reklam9_secildi", THREE},
    {10, &Globals::reklam_10, "rek_10.ini", "b_ritim_73_reklam", 1526, 242, 0, "b_reklam10_secildi", TWO},
    {11, &Globals::reklam_11, "rek_11.ini", "b_ritim_23_reklam", 526, 271, 0.1, "b_reklam11_secildi", THREE},
};

#undef THREE
#undef TWO
#undef ONE

constexpr const char* kSection = "Score";
constexpr const char* kKey = "Score2";

}  // namespace

std::span<const UnlockGroup> unlockGroups() {
  return kGroups;
}

// Skips rows 0 .. 3, so the span starts at group 5 and runs to group 11.
std::span<const UnlockGroup> rhythmListGroups() {
  return std::span<const UnlockGroup>(kGroups).subspan(kVoiceGroupCount);
}

const UnlockGroup* unlockGroup(int number) {
  return number >= 1 && number <= static_cast<int>(std::size(kGroups)) ? &kGroups[number - 1] : nullptr;
}

// A number with no row, such as 0 or 12, counts as unlocked, and the null test must come before
// the flag is read.
bool groupUnlocked(const app::Globals& g, int number) {
  const UnlockGroup* group = unlockGroup(number);
  return !group || g.*(group->flag) == 1;
}

double readGroupFile(const services::Settings& settings, const UnlockGroup& group) {
  return settings.readReal(group.file, kSection, kKey) == 1 ? 1 : 0;
}

void readGroupAndCoverIfLocked(core::World& world, Globals& g, services::Settings* settings,
                               const UnlockGroup& group) {
  double& flag = g.*(group.flag);
  if (flag == 1) {
    // Unlocked in this run by a video whose file write was lost: the prompt promised to try again.
    if (settings && readGroupFile(*settings, group) != 1) settings->writeReal(group.file, kSection, kKey, 1);
  } else {
    // Without settings the group counts as locked for this opening.
    flag = settings ? readGroupFile(*settings, group) : 0;
  }
  // `flag` refers to the global itself, so this tests the value just read.
  if (flag == 0) world.create(group.cover, group.coverX, group.coverY);
}

}  // namespace velmo::app
