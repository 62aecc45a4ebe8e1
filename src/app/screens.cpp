/*
 * Answers by a linear, case-sensitive search through the table of screen names.
 */
#include "app/screens.hpp"

#include <algorithm>
#include <iterator>

namespace velmo::app {

bool isScreenName(std::string_view name) {
  return std::find(std::begin(kScreenNames), std::end(kScreenNames), name) != std::end(kScreenNames);
}

}  // namespace velmo::app
