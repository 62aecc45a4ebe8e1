#pragma once
// The lines of one ini file, kept as they were read so that a rewrite changes only the line it sets.
// "[Section]" lines open a section, "key=value" lines belong to the latest one; blank lines, comments
// (';' or '#') and lines that are neither are kept verbatim. Keys before the first section belong to none.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::services::ini {

class Document {
 public:
  explicit Document(std::string_view text);

  // The raw value text (after '=', trimmed) of the first `key` under a header named `section`.
  std::optional<std::string_view> find(std::string_view section, std::string_view key) const;
  // Replaces that line in place, else adds the key after the section's last key, else adds the section at the
  // end.
  void set(std::string_view section, std::string_view key, std::string_view valueText);

  std::string text() const;

 private:
  struct Line {
    std::string content;  // without its line ending
    std::string ending;   // "\n", "\r\n" or "" for a last line without one
  };
  enum class Kind { kOther, kSection, kKey };
  struct Parsed {
    Kind kind = Kind::kOther;
    std::string_view name;   // section or key name
    std::string_view value;  // key lines only
  };

  Parsed parse(std::size_t index) const;
  std::optional<std::size_t> findLine(std::string_view section, std::string_view key) const;
  void insert(std::size_t index, std::string content);

  std::vector<Line> lines_;
};

}  // namespace velmo::services::ini
