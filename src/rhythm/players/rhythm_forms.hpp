#pragma once
// Every form a style button can take, as one table: the ten idle forms `aa_N_bos`, the 98 rhythm
// players of the two player tables, the bank-H forms `aa_9h` (no behaviour) and `aa_10h` (the stop
// object). They are kinds of one family, so a form change keeps the instance. Also the lookups the
// callers need: the player of a style in a bank and the player of a favourite id.

#include <span>
#include <string>
#include <string_view>

#include "rhythm/players/player_row.hpp"

namespace velmo::rhythm {

enum class FormType { Idle, Player, Silent, StopObject };

struct Form {
  std::string kind;
  FormType type;
  int style;  // 1..10: the idle button the form turns back into
  int bank;   // 1..8 for the forms a style button becomes; 0 for idle forms and list-only players
  const PlayerRow* player;  // Player forms only
};

inline constexpr int kStyleCount = 10;
inline constexpr int kBankCount = 8;

// The kind's row in its family is its index here.
std::span<const Form> rhythmForms();
const Form* findForm(std::string_view kind);

// "aa_N_bos".
const std::string& idleFormOf(int style);
// The form style button N becomes in bank k (the style table); empty outside 1..10 x 1..8.
std::string_view styleFormOf(int style, double bank);
// The player a rhythm-list entry or a favourite pad starts for a favourite id (1-80, 181-198); empty
// for any other id.
std::string_view playerForFavouriteId(double id);

}  // namespace velmo::rhythm
