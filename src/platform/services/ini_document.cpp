/*
 * Splits ini text into lines with their endings and joins them again, so that lines no change
 * touches come back byte for byte. Nothing parsed is stored: each lookup walks the lines from the
 * top and parses them afresh. Reading and setting share one search, so the first match is both the
 * one read and the one replaced.
 */
#include "platform/services/ini_document.hpp"

#include "platform/services/ini_value.hpp"

namespace velmo::services::ini {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Document::Document(std::string_view text) {
  while (!text.empty()) {
    const auto newline = text.find('\n');
    std::string_view content = text.substr(0, newline);
    std::string_view ending = newline == std::string_view::npos ? std::string_view() : std::string_view("\n");
    // A '\r' counts as part of the ending only before '\n'; on a last line without '\n' it stays
    // in the content.
    if (!ending.empty() && !content.empty() && content.back() == '\r') {
      content.remove_suffix(1);
      ending = "\r\n";
    }
    lines_.push_back({std::string(content), std::string(ending)});
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
  }
}

// The returned views point into the stored line, so they hold only until that line is changed or
// moved.
Document::Parsed Document::parse(std::size_t index) const {
  std::string_view content = lines_[index].content;
  // Editors on some systems start the file with a byte order mark; it is kept but not part of the first line.
  if (index == 0 && content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    content.remove_prefix(kByteOrderMark.size());
  }
  const std::string_view line = trim(content);
  if (line.empty() || line.front() == ';' || line.front() == '#') return {};
  if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
    return {Kind::kSection, trim(line.substr(1, line.size() - 2)), {}};
  }
  // The first '=' splits the line, so "a=b=c" is key "a" with value "b=c".
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  return {Kind::kKey, trim(line.substr(0, equals)), trim(line.substr(equals + 1))};
}

std::optional<std::size_t> Document::findLine(std::string_view section, std::string_view key) const {
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Parsed parsed = parse(i);
    if (parsed.kind == Kind::kSection) {
      // A header of another name ends the section, but a later one of the same name opens it
      // again, so repeated sections are searched too.
      inSection = parsed.name == section;
    } else if (inSection && parsed.kind == Kind::kKey && parsed.name == key) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<std::string_view> Document::find(std::string_view section, std::string_view key) const {
  const auto line = findLine(section, key);
  if (!line) return std::nullopt;
  return parse(*line).value;
}

void Document::set(std::string_view section, std::string_view key, std::string_view valueText) {
  std::string content(key);
  content += '=';
  content.append(valueText);

  if (const auto line = findLine(section, key)) {
    lines_[*line] = {std::move(content), "\n"};
    return;
  }

  // After the last key (or the header) of the first such section, so that blank lines and comments
  // leading into the next section stay with it.
  std::optional<std::size_t> insertAfter;
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Parsed parsed = parse(i);
    if (parsed.kind == Kind::kSection) {
      // Whatever header comes next ends the search. With the lines "[A]", "x=1", "" and "[B]",
      // adding y to A leaves insertAfter at 1, so the new line goes in at index 2, before the
      // blank one.
      if (inSection) break;
      inSection = parsed.name == section;
      if (inSection) insertAfter = i;
    } else if (inSection && parsed.kind == Kind::kKey) {
      insertAfter = i;
    }
  }
  if (insertAfter) {
    insert(*insertAfter + 1, std::move(content));
    return;
  }

  std::string header = "[";
  header.append(section);
  header += ']';
  insert(lines_.size(), std::move(header));
  insert(lines_.size(), std::move(content));
}

// Without the added ending, a last line "x=1" followed by a new "y=2" would read back as "x=1y=2".
void Document::insert(std::size_t index, std::string content) {
  // The line before may be the file's last, without a line ending of its own.
  if (index > 0 && lines_[index - 1].ending.empty()) lines_[index - 1].ending.push_back('\n');
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), Line{std::move(content), "\n"});
}

std::string Document::text() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.content;
    out += line.ending;
  }
  return out;
}

}  // namespace velmo::services::ini
