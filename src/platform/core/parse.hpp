#pragma once
// Reading a number that must fill the whole text, as command lines, scripts and catalogues need.

#include <charconv>
#include <string_view>

namespace velmo::core {

template <typename T>
bool parseWhole(std::string_view text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace velmo::core
