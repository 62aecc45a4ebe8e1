#pragma once
// The points balance and the ownership flags, and the one reader and writer of their file.
//
// `vmoney.ini` holds, in section "score", the balance under "score2" and one flag per owned item. The
// file is loaded once at start-up (before the first screen) and again by the keyboard screen's level
// keeper; everything else works on the globals. The balance is kept whole and within 0..9999 in memory
// and in the file: it is clamped at load and before every write. A change writes the keys it names,
// and only those, in one replacement of the file, so a reset elsewhere never loses a bought item and a
// crash leaves the old file or the new one.
//
// A file that exists but cannot be read is never replaced: the run goes on at balance 0 and every
// purchase is refused. What is wrong with a readable file (a value out of range, no "score" section,
// keys in another case) is named once on standard error.

#include <initializer_list>
#include <span>
#include <string_view>

#include "app/context.hpp"

namespace velmo::app {

inline constexpr double kMaxBalance = 9999;
inline constexpr std::string_view kPointsFile = "vmoney.ini";
inline constexpr std::string_view kPointsSection = "score";
inline constexpr std::string_view kBalanceKey = "score2";
inline constexpr std::string_view kGiftKey = "score104";
inline constexpr double kWelcomeGift = 100;
inline constexpr double kLevelReward = 50;

using PointsValue = double Globals::*;
struct PointsKey {
  std::string_view key;
  PointsValue value;
};
// Every key of the file: the balance first, then the flags.
std::span<const PointsKey> pointsKeys();
// The key a flag is saved under ("" for a value that is not in the file).
std::string_view pointsKeyOf(PointsValue flag);

// 0..9999 and whole: a fraction is floored, a negative value or no number reads 0.
double wholeBalance(double value);

// Sets the balance and every flag to 0, then reads them from the file.
void loadPoints(Context& context, services::Settings& settings);

// Adds `amount` and writes "score2". Loads the file first if nothing has yet.
void earnPoints(Context& context, services::Settings& settings, double amount);

// Writes the balance as it stands ("score2"), clamped first.
void saveBalance(Context& context, services::Settings& settings);

// Buys at `price` when the balance is at least the price and the file is writable: the balance and
// the flags are written in one replacement, in the order given; the balance goes first unless `vpara`
// itself stands among them to give its place. A write that fails is undone in memory. Returns whether
// the item was bought.
bool spendPoints(Context& context, services::Settings& settings, double price,
                 std::span<const PointsValue> flags);
inline bool spendPoints(Context& context, services::Settings& settings, double price,
                        std::initializer_list<PointsValue> flags) {
  return spendPoints(context, settings, price, std::span<const PointsValue>(flags.begin(), flags.size()));
}

// The welcome gift: while `hediye_ikon` is 0 it becomes 1 and the balance grows by 100, written as
// "score104" and then "score2" in one replacement. When that write fails the flag stays 1 for the run
// and nothing is paid. Returns whether it paid.
bool takeWelcomeGift(Context& context, services::Settings& settings);

// A one-time reward whose taken flag lives in another file: while `taken` is 0 it becomes 1 and is
// written first, then the balance. A crash in between costs the reward rather than paying it twice,
// and a flag that cannot be written pays nothing (it stays 1 for the run). Returns whether it paid.
bool earnOnce(Context& context, services::Settings& settings, double amount, double& taken,
              std::string_view flagFile, std::string_view flagSection, std::string_view flagKey);

// The keyboard screen's visit: one visit counted (levels.ini, atlats.ini), a level it completes paid
// 50 points, and the balance written last, so an interruption costs the reward rather than repeating it.
void countRewardedVisit(Context& context, services::Settings& settings);

}  // namespace velmo::app
