/*
 * Builds the form table once, on first use, and answers the lookups by name, style and favourite
 * id. Positions in it matter: they are the family rows of the forms and of the favourite starters.
 * Neither static table changes once built, so the views and pointers handed out stay valid.
 */
#include "rhythm/players/rhythm_forms.hpp"

#include <vector>

namespace velmo::rhythm {
namespace {

// The bank letters of the player names: bank A has none, banks B to H a letter after the style.
constexpr const char* kBankSuffix[kBankCount + 1] = {"", "", "b", "c", "d", "e", "f", "g", "h"};

std::string styleKindName(int style, int bank) {
  return "aa_" + std::to_string(style) + kBankSuffix[bank];
}

std::vector<Form> buildForms() {
  std::vector<Form> forms;
  // The idle forms come first because idleFormOf indexes the table by style - 1.
  for (int style = 1; style <= kStyleCount; ++style)
    forms.push_back({"aa_" + std::to_string(style) + "_bos", FormType::Idle, style, 0, nullptr});
  for (auto table : {styleBankPlayers(), classicBankPlayers()})
    for (const PlayerRow& row : table)
      forms.push_back({row.kind, FormType::Player, row.style, row.bank, &row});
  forms.push_back({styleKindName(9, 8), FormType::Silent, 9, 8, nullptr});
  forms.push_back({styleKindName(10, 8), FormType::StopObject, 10, 8, nullptr});
  return forms;
}

const std::vector<Form>& forms() {
  static const std::vector<Form> all = buildForms();
  return all;
}

// The style table: row = style, column = bank.
struct StyleTable {
  // Row 0 and column 0 stay empty, so style and bank index directly: [3][2] holds `aa_3b`.
  std::string kinds[kStyleCount + 1][kBankCount + 1];
  StyleTable() {
    for (int style = 1; style <= kStyleCount; ++style)
      for (int bank = 1; bank <= kBankCount; ++bank) kinds[style][bank] = styleKindName(style, bank);
  }
};

const StyleTable& styleTable() {
  static const StyleTable table;
  return table;
}

}  // namespace

std::span<const Form> rhythmForms() {
  return forms();
}

const Form* findForm(std::string_view kind) {
  for (const Form& f : forms())
    if (f.kind == kind) return &f;
  return nullptr;
}

// The style must be 1 to 10: it is not checked here, and 11 would name the first player, `aa_1`.
const std::string& idleFormOf(int style) {
  return forms()[static_cast<std::size_t>(style - 1)].kind;
}

std::string_view styleFormOf(int style, double bank) {
  // The bank is a double matched exactly: 2.5 equals no k and gives an empty name.
  for (int k = 1; k <= kBankCount; ++k)
    if (bank == k && style >= 1 && style <= kStyleCount) return styleTable().kinds[style][k];
  return {};
}

std::string_view playerForFavouriteId(double id) {
  // Idle, silent and stop forms have no player row, so the null test must come before the id is
  // read.
  for (const Form& f : forms())
    if (f.player && f.player->favouriteId == id) return f.kind;
  return {};
}

}  // namespace velmo::rhythm
