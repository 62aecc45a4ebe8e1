/*
 * Folds strings and file contents into a running 64-bit hash, and keeps a map of names to hashes
 * as text. Writer and reader share the tab and hexadecimal format, so change them together.
 */
#include "sounds/bake_state.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace velmo::bake {

Fingerprint& Fingerprint::add(std::string_view bytes) {
  for (char c : bytes) {
    hash_ ^= static_cast<unsigned char>(c);
    hash_ *= 1099511628211ull;
  }
  // A separator, so that "ab"+"c" and "a"+"bc" differ.
  hash_ ^= 0xff;
  hash_ *= 1099511628211ull;
  return *this;
}

Fingerprint& addFile(Fingerprint& print, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return print.add(path).add(bytes);
}

BakeState readBakeState(const std::string& path) {
  // A missing file gives an empty map; a line without a tab is skipped, and a hash without hex
  // digits reads as 0.
  BakeState state;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::uint64_t hash = 0;
    std::istringstream(line.substr(tab + 1)) >> std::hex >> hash;
    state[line.substr(0, tab)] = hash;
  }
  return state;
}

bool writeBakeState(const std::string& path, const BakeState& state) {
  std::string temporary = path + ".part";
  {
    // The block destroys the stream, flushing and closing it, before the rename.
    std::ofstream out(temporary);
    for (const auto& [name, hash] : state) out << name << '\t' << std::hex << hash << std::dec << '\n';
    if (!out) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace velmo::bake
