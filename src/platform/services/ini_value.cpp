#include "platform/services/ini_value.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace velmo::services::ini {

namespace {

constexpr std::string_view kBlank = " \t\r";  // a stray '\r' is what an editor left of a line ending

bool hasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

bool hasOuterBlank(std::string_view text) {
  return trim(text).size() != text.size();
}

}  // namespace

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlank);
  return text.substr(first, last - first + 1);
}

std::string formatReal(double value) {
  if (value == 0) return "0";  // "-0" would only puzzle whoever reads the file
  if (std::isnan(value)) return "nan";
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

double parseReal(std::string_view valueText) {
  std::string_view text = trim(unquote(valueText));
  // from_chars, unlike strtod, takes no '+' sign; hand-edited files may have one.
  if (text.size() >= 2 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // No number at all reads 0, and so does one too large or too small for a double.
  return ec == std::errc() ? value : 0.0;
}

std::string quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out.append(text);
  out += '"';
  return out;
}

std::string_view unquote(std::string_view valueText) {
  std::string_view text = trim(valueText);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return text;
}

bool isWritableSection(std::string_view section) {
  return !hasLineBreak(section) && !hasOuterBlank(section) && section.find('\0') == std::string_view::npos;
}

bool isWritableKey(std::string_view key) {
  // A key must not read back as a section header, a comment or a different key.
  if (key.empty() || hasLineBreak(key) || hasOuterBlank(key)) return false;
  if (key.find_first_of(std::string_view("=\0", 2)) != std::string_view::npos) return false;
  if (key.front() == ';' || key.front() == '#') return false;
  return !(key.front() == '[' && key.back() == ']');
}

bool isWritableString(std::string_view text) {
  return !hasLineBreak(text);
}

}  // namespace velmo::services::ini
