#include "app/favourite_slots.hpp"

#include <iostream>
#include <string>
#include <string_view>

#include "platform/services/ini_value.hpp"

namespace velmo::app {
namespace {

// Ini form line by line: blank, comment, "[section]" or "key=value". Anything else (a stray word, a
// binary tail) means the file is not what the app wrote, and a rewrite would only spread the damage.
bool inIniForm(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return false;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  while (!text.empty()) {
    const auto newline = text.find('\n');
    std::string_view line = services::ini::trim(text.substr(0, newline));
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[' && line.back() == ']' && line.size() >= 2) continue;
    if (line.find('=') == std::string_view::npos) return false;
  }
  return true;
}

bool parseable(Context& context, const services::Settings& settings) {
  std::string text;
  const auto status = settings.readText(kFavouriteSlotsFile, text);
  if (status == services::Settings::TextStatus::kMissing) return true;
  if (status == services::Settings::TextStatus::kRead && inIniForm(text)) return true;
  if (!context.favouriteSlotsReported) {
    context.favouriteSlotsReported = true;
    std::cerr << "velmo: " << settings.directory() << '/' << kFavouriteSlotsFile
              << " cannot be parsed; it is left as it is and the favourite slots live in memory only\n";
  }
  return false;
}

double readSlot(const services::Settings& settings, int k) {
  return settings.readReal(kFavouriteSlotsFile, kFavouriteSlotsSection,
                           kFavouriteSlotKeys[static_cast<std::size_t>(k - 1)]);
}

}  // namespace

void loadFavouriteSlots(Context& context, const services::Settings* settings) {
  if (settings && !parseable(context, *settings)) return;
  for (int k = 1; k <= static_cast<int>(kFavouriteSlots.size()); ++k)
    favouriteSlot(context.globals, k) = settings ? readSlot(*settings, k) : 0;
}

void loadFavouriteSlot(Context& context, const services::Settings* settings, int k) {
  if (settings && !parseable(context, *settings)) return;
  favouriteSlot(context.globals, k) = settings ? readSlot(*settings, k) : 0;
}

bool saveFavouriteSlot(Context& context, services::Settings& settings, int k) {
  if (!parseable(context, settings)) return false;
  return settings.writeReal(kFavouriteSlotsFile, kFavouriteSlotsSection,
                            kFavouriteSlotKeys[static_cast<std::size_t>(k - 1)],
                            favouriteSlot(context.globals, k));
}

}  // namespace velmo::app
