#pragma once
// What the last bake made: one line per sample, "name<TAB>hash", in <out>/sounds/.bake-state. A row whose
// hash (of its catalogue line, its pattern file and the baker itself) is unchanged and whose file exists is
// skipped.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace velmo::bake {

class Fingerprint {
 public:
  Fingerprint& add(std::string_view bytes);
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;  // FNV-1a
};

// Every byte of the file, or nothing when it cannot be read (the hash then still changes with the path).
Fingerprint& addFile(Fingerprint& print, const std::string& path);

using BakeState = std::map<std::string, std::uint64_t, std::less<>>;

BakeState readBakeState(const std::string& path);
bool writeBakeState(const std::string& path, const BakeState& state);

}  // namespace velmo::bake
