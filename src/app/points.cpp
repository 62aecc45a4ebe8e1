/*
 * Keeps the balance and ownership flags in the globals in step with their settings file. Loading
 * zeroes the globals, then fills them through one table of keys and notes in the context whether
 * the file could be read. Earning, saving, spending and the welcome gift load the file first if
 * nothing has, clamp the balance, and hand the keys they change to one write helper, which refuses
 * when the file was unreadable.
 */
#include "app/points.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/saved_counts.hpp"
#include "app/visits.hpp"
#include "platform/services/ini_value.hpp"

namespace velmo::app {
namespace {

// Loading and key lookup both go through this table, so a flag must be listed here to be reset,
// read back and saved under its own key.
constexpr PointsKey kKeys[] = {
    {"score2", &Globals::vpara},
    {"score3", &Globals::satinal_donustur},
    {"score4", &Globals::satinal_donustur2},
    {"score5", &Globals::satinal_donustur_ritim_1},
    {"score6", &Globals::satinal_donustur_ritim_2},
    {"score7", &Globals::satinal_donustur_ritim_3},
    {"score8", &Globals::satinal_donustur_ritim_4},
    {"score9", &Globals::satinal_donustur_ritim_5},
    {"score10", &Globals::satinal_donustur3},
    {"score11", &Globals::satinal_donustur4},
    {"score12", &Globals::satinal_donustur5},
    {"score21", &Globals::satinal_donustur_ritim_x1},
    {"score22", &Globals::satinal_donustur_ritim_x2},
    {"score23", &Globals::satinal_donustur_ritim_x3},
    {"score24", &Globals::satinal_donustur_ritim_x4},
    {"score25", &Globals::satinal_donustur_ritim_x5},
    {"score26", &Globals::satinal_donustur_ritim_x6},
    {"score29", &Globals::satinal_donustur_ritim_x9},
    {"score30", &Globals::satinal_donustur_ritim_x10},
    {"score31", &Globals::satinal_donustur_ritim_x11},
    {"score33", &Globals::satinal_donustur_ritim_x13},
    {"score34", &Globals::satinal_donustur_ritim_x14},
    {"score36", &Globals::satinal_donustur_ritim_x16},
    {"score37", &Globals::satinal_donustur_ritim_x17},
    {"score38", &Globals::satinal_donustur_ritim_x18},
    {"score39", &Globals::satinal_donustur_ritim_x19},
    {"score101", &Globals::v_arabesk_set},
    {"score102", &Globals::v_halaylar_set},
    {"score103", &Globals::v_oyunhavasi_set},
    {"score104", &Globals::hediye_ikon},
};

// Folds only the letters A to Z. It serves to recognise near misses for the fault messages; values
// are read only on an exact match.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Each fault of the file is named once a run, however often the file is loaded.
void report(Context& context, const std::string& message) {
  // The message text itself is the key, so the same setting with a different bad value is reported
  // again.
  if (!context.pointsReported.insert(message).second) return;
  std::cerr << "velmo: " << kPointsFile << ": " << message << '\n';
}

// The views point into the text given to entriesOf, which must outlive the entries.
struct Entry {
  std::string_view section, key, value;
};

// The key lines of the file with the section each stands in, as the settings reader sees them.
std::vector<Entry> entriesOf(std::string_view text) {
  std::vector<Entry> entries;
  std::string_view section;
  bool first = true;
  while (!text.empty()) {
    const auto newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // The last line may have no newline. The test is needed because npos + 1 wraps to 0, which
    // would remove nothing and loop forever.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    // A UTF-8 byte order mark would otherwise hide the opening bracket of a section heading on the
    // first line.
    if (first && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
    first = false;
    line = services::ini::trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
      section = services::ini::trim(line.substr(1, line.size() - 2));
      continue;
    }
    // The first equals sign splits the line, so a value may contain further ones. Key lines above
    // any heading get an empty section.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    entries.push_back(
        {section, services::ini::trim(line.substr(0, equals)), services::ini::trim(line.substr(equals + 1))});
  }
  return entries;
}

// Looks only at the first character after an optional sign: "-5" and "12abc" pass, "abc" and a
// lone "+" do not.
bool isNumber(std::string_view valueText) {
  std::string_view t = services::ini::unquote(valueText);
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.remove_prefix(1);
  return !t.empty() && ((t[0] >= '0' && t[0] <= '9') || t[0] == '.');
}

// The balance is clamped, while a flag becomes 1 for anything above 0. A balance of 120.7 is read
// as 120 and a flag of 3 as 1, both reported. The isNumber test also catches text whose parsed
// value happens to equal the value read.
double readValue(Context& context, const PointsKey& k, std::string_view valueText) {
  const double raw = services::ini::parseReal(valueText);
  const bool balance = k.value == &Globals::vpara;
  const double read = balance ? wholeBalance(raw) : (raw > 0 ? 1 : 0);
  if (!isNumber(valueText) || raw != read)
    report(context, std::string(k.key) + " holds \"" + std::string(valueText) + "\", read as " +
                        services::ini::formatReal(read));
  return read;
}

bool writeBalanceWith(Context& context, services::Settings& settings,
                      std::vector<services::Settings::RealEntry> entries) {
  // This gate keeps an unreadable file from being replaced. loadPoints sets the flag, so it must
  // have run before any write.
  if (!context.pointsReadable) return false;
  return settings.writeReals(kPointsFile, kPointsSection, entries);
}

void ensureLoaded(Context& context, services::Settings& settings) {
  if (!context.pointsLoaded) loadPoints(context, settings);
}

}  // namespace

std::span<const PointsKey> pointsKeys() {
  return kKeys;
}

std::string_view pointsKeyOf(PointsValue flag) {
  for (const PointsKey& k : kKeys)
    if (k.value == flag) return k.key;
  return {};
}

double wholeBalance(double value) {
  return wholeWithin(value, kMaxBalance);
}

void loadPoints(Context& context, services::Settings& settings) {
  Globals& g = context.globals;
  // Clearing first makes a key absent from the file read as 0. It also means a reload drops any
  // balance change that was never written.
  for (const PointsKey& k : kKeys) g.*k.value = 0;
  // Set before the read, so a failed read counts as loaded too and ensureLoaded does not try again
  // on every call.
  context.pointsLoaded = true;

  std::string text;
  const auto status = settings.readText(kPointsFile, text);
  context.pointsReadable = status != services::Settings::TextStatus::kFailed;
  if (!context.pointsReadable) {
    report(context, "cannot be read; the balance is 0 and nothing can be bought in this run");
    return;
  }
  // A missing file is not a failure: everything stays 0 and pointsReadable stays true, so later
  // writes are still allowed.
  if (status == services::Settings::TextStatus::kMissing) return;

  const std::vector<Entry> entries = entriesOf(text);
  bool hasSection = false;
  for (const Entry& e : entries) hasSection = hasSection || e.section == kPointsSection;
  if (!hasSection) {
    bool otherCase = false;
    for (const Entry& e : entries) otherCase = otherCase || sameIgnoringCase(e.section, kPointsSection);
    report(context, otherCase ? "its section is not \"score\" in lower case; nothing of it is read"
                              : "holds no section \"score\"; nothing of it is read");
  }

  for (const PointsKey& k : kKeys) {
    const Entry* found = nullptr;
    const Entry* otherCase = nullptr;
    for (const Entry& e : entries) {
      if (!sameIgnoringCase(e.section, kPointsSection) || !sameIgnoringCase(e.key, k.key)) continue;
      if (e.section == kPointsSection && e.key == k.key) {
        if (!found) found = &e;  // the first line counts, as for every settings read
      } else if (!otherCase) {
        otherCase = &e;
      }
    }
    // Without an exact section the message above already covers the whole file, so single keys are
    // named only when the section exists.
    if (otherCase && hasSection)
      report(context, "key \"" + std::string(otherCase->key) + "\" is not \"" + std::string(k.key) +
                          "\" in lower case and is not read");
    if (found) g.*k.value = readValue(context, k, found->value);
  }
}

void earnPoints(Context& context, services::Settings& settings, double amount) {
  ensureLoaded(context, settings);
  Globals& g = context.globals;
  // Near the top part of the reward is lost: 9980 plus 50 is kept as 9999.
  g.vpara = wholeBalance(g.vpara + amount);
  writeBalanceWith(context, settings, {{kBalanceKey, g.vpara}});
}

void saveBalance(Context& context, services::Settings& settings) {
  ensureLoaded(context, settings);
  Globals& g = context.globals;
  g.vpara = wholeBalance(g.vpara);
  writeBalanceWith(context, settings, {{kBalanceKey, g.vpara}});
}

bool spendPoints(Context& context, services::Settings& settings, double price,
                 std::span<const PointsValue> flags) {
  ensureLoaded(context, settings);
  Globals& g = context.globals;
  // The negated comparison also refuses when either number is NaN, which a plain less-than test
  // would let through.
  if (!context.pointsReadable || !(g.vpara >= price)) return false;
  // Taken before anything changes, so that a failed write can put back the balance and each flag's
  // earlier value.
  const Globals before = g;
  g.vpara = wholeBalance(g.vpara - price);
  std::vector<services::Settings::RealEntry> entries;
  // With a balance of 450, a price of 300 and flags {a, vpara, b}, the entries are a = 1, score2 =
  // 150, b = 1. Without vpara in the list, score2 = 150 comes first.
  if (std::find(flags.begin(), flags.end(), &Globals::vpara) == flags.end())
    entries.emplace_back(kBalanceKey, g.vpara);
  for (PointsValue flag : flags) {
    // vpara in the list only marks a position; setting it to 1 like a flag would destroy the new
    // balance.
    if (flag != &Globals::vpara) g.*flag = 1;
    entries.emplace_back(pointsKeyOf(flag), g.*flag);
  }
  if (writeBalanceWith(context, settings, std::move(entries))) return true;
  for (PointsValue flag : flags) g.*flag = before.*flag;
  g.vpara = before.vpara;
  return false;
}

bool takeWelcomeGift(Context& context, services::Settings& settings) {
  ensureLoaded(context, settings);
  Globals& g = context.globals;
  if (g.hediye_ikon != 0) return false;
  // Taken for this run whatever the disk does; the points follow only a saved flag, so no later
  // balance write can save the gift without it.
  g.hediye_ikon = 1;
  // Held in a local until the write succeeds, so a failure leaves the balance in memory untouched.
  const double balance = wholeBalance(g.vpara + kWelcomeGift);
  if (!writeBalanceWith(context, settings, {{kGiftKey, 1}, {kBalanceKey, balance}})) return false;
  g.vpara = balance;
  return true;
}

bool earnOnce(Context& context, services::Settings& settings, double amount, double& taken,
              std::string_view flagFile, std::string_view flagSection, std::string_view flagKey) {
  if (taken != 0) return false;
  taken = 1;  // kept for the run even when it cannot be saved
  // The flag goes straight through the settings because it lives in another file; pointsReadable
  // guards only the balance write.
  if (!settings.writeReal(flagFile, flagSection, flagKey, taken)) return false;
  earnPoints(context, settings, amount);
  return true;
}

void countRewardedVisit(Context& context, services::Settings& settings) {
  Globals& g = context.globals;
  // The points file must already be loaded here. Otherwise saveBalance would load it and overwrite
  // the reward just added. The balance is saved on each visit, whether or not a level was
  // completed.
  if (countVisit(g, settings)) g.vpara = wholeBalance(g.vpara + kLevelReward);
  saveBalance(context, settings);
}

}  // namespace velmo::app
