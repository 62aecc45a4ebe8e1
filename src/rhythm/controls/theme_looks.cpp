/*
 * Compares the theme with each table index exactly, so 2.5 or 13 finds no row.
 */
#include "rhythm/controls/theme_looks.hpp"

#include <iterator>

namespace velmo::rhythm {

const SectionLook* sectionLook(double renk) {
  for (std::size_t k = 0; k < std::size(kSectionLooks); ++k)
    if (renk == static_cast<double>(k)) return &kSectionLooks[k];
  return nullptr;
}

}  // namespace velmo::rhythm
