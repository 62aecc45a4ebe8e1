/*
 * Registers the favourites kinds in one call, handing the same registry in turn to each part's own
 * registration: add button, pads, marks, squares, assignment marks.
 */
#include "favourites/favourite_kinds.hpp"

#include "favourites/add_button.hpp"
#include "favourites/assignment_marks.hpp"
#include "favourites/favourite_pad.hpp"
#include "favourites/pad_marks.hpp"
#include "favourites/slot_squares.hpp"

namespace velmo::favourites {

void registerFavouriteKinds(core::KindRegistry& kinds) {
  registerAddToFavouritesButton(kinds);
  registerFavouritePads(kinds);
  registerPadMarks(kinds);
  registerSlotSquares(kinds);
  registerAssignmentMarks(kinds);
}

}  // namespace velmo::favourites
