#pragma once
// Small ini files, one per saved value: opened, read or written, and closed at every access.
// A missing file or key reads 0 (or ""). A write keeps every other section, key and line of the file
// and replaces the file atomically (temporary file, sync, rename), so it is always the old or the new one;
// a temporary name already taken is passed over for the next.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmo::services {

class Settings {
 public:
  // Called after every successful write, with the value as it was written (strings in double quotes).
  using WriteObserver = std::function<void(std::string_view file, std::string_view section,
                                           std::string_view key, std::string_view value)>;

  explicit Settings(std::string directory);

  // The user's data directory: $XDG_DATA_HOME/velmo (when absolute), else ~/.local/share/velmo,
  // else ./velmo-data when there is no home either.
  static std::string defaultDirectory();

  // Removes the temporary files that writes killed midway left in directory() (our own naming only):
  // those whose writing process is gone, and any older than a minute, which no write still going on
  // can be. Returns how many. Called once at start.
  int sweepStaleTemporaries() const;

  double readReal(std::string_view file, std::string_view section, std::string_view key) const;
  std::string readString(std::string_view file, std::string_view section, std::string_view key) const;
  // `file` is a plain file name inside directory(); any other name reads 0 (or "") and is never written.
  // Return false (and report once per file on standard error) when the file could not be written.
  bool writeReal(std::string_view file, std::string_view section, std::string_view key, double value);
  bool writeString(std::string_view file, std::string_view section, std::string_view key,
                   std::string_view value);

  // Several keys of one section in one replacement of the file: all of them land or none. The observer
  // hears one call per key, in the order given.
  using RealEntry = std::pair<std::string_view, double>;
  bool writeReals(std::string_view file, std::string_view section, const std::vector<RealEntry>& entries);

  // The whole text of a file, for a reader that must judge its shape. kMissing reads as an empty file;
  // kFailed means it exists but could not be read (and a write will not replace it).
  enum class TextStatus { kRead, kMissing, kFailed };
  TextStatus readText(std::string_view file, std::string& text) const;

  void setWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }
  const std::string& directory() const { return directory_; }

 private:
  using TextEntry = std::pair<std::string_view, std::string>;
  bool write(std::string_view file, std::string_view section, const std::vector<TextEntry>& entries);
  void reportFailure(const std::string& path, std::string_view reason);

  std::string directory_;
  WriteObserver observer_;
  std::set<std::string> reported_;  // files whose write failure was already shown
};

}  // namespace velmo::services
