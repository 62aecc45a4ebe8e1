#include "platform/services/settings.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

#include "platform/services/ini_document.hpp"
#include "platform/services/ini_value.hpp"

namespace velmo::services {

namespace {

std::string errorText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// File names are ours, but none of them may lead out of the data directory.
bool isPlainFileName(std::string_view file) {
  return !file.empty() && file != "." && file != ".." &&
         file.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string joinPath(const std::string& directory, std::string_view file) {
  if (directory.empty()) return std::string(file);
  std::string path = directory;
  if (path.back() != '/') path += '/';
  path.append(file);
  return path;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closing is where some file systems report a failed write, so the result counts.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

struct FileText {
  enum class Status { kRead, kMissing, kFailed } status = Status::kMissing;
  std::string text;
  std::string error;
  mode_t mode = 0;
};

FileText readFile(const std::string& path) {
  FileText result;
  // Non-blocking, so that a FIFO or a device in the file's place is refused below instead of holding
  // the open until a writer comes; for a regular file the flag changes nothing.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    result.status = errno == ENOENT ? FileText::Status::kMissing : FileText::Status::kFailed;
    result.error = errorText(errno);
    return result;
  }
  result.status = FileText::Status::kFailed;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    result.error = errorText(errno);
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.error = S_ISDIR(info.st_mode) ? errorText(EISDIR) : "not a regular file";
    return result;
  }
  result.mode = info.st_mode & 07777;
  result.text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      result.error = errorText(errno);
      result.text.clear();
      return result;
    }
    result.text.append(buffer, static_cast<std::size_t>(count));
  }
  result.status = FileText::Status::kRead;
  return result;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(fd, text.data(), text.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

constexpr std::string_view kTemporaryMark = ".tmp.";
// A name that is taken (left by a killed write whose process id came round again) is passed over.
constexpr int kTemporaryAttempts = 16;
// A temporary file this old belongs to no write still going on: a write lasts milliseconds.
constexpr auto kStaleAge = std::chrono::minutes(1);

// Unique among processes (pid) and among writes of this one (counter), so two writers never share one.
std::string temporaryPath(const std::string& directory, std::string_view file) {
  static std::atomic<unsigned long> counter{0};
  std::string name = ".";
  name.append(file);
  name.append(kTemporaryMark);
  name += std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
  return joinPath(directory, name);
}

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// ".<file>.tmp.<pid>.<counter>", as temporaryPath names them, and nothing else.
bool isTemporaryName(std::string_view name) {
  if (name.size() < 2 || name[0] != '.') return false;
  const auto mark = name.rfind(kTemporaryMark);
  if (mark == std::string_view::npos || mark < 2) return false;
  std::string_view numbers = name.substr(mark + kTemporaryMark.size());
  const auto dot = numbers.find('.');
  return dot != std::string_view::npos && allDigits(numbers.substr(0, dot)) &&
         allDigits(numbers.substr(dot + 1));
}

// Whether the process that named a temporary file may still be writing it. A process id that names no
// process is a write that was killed; one that does (another start of the app, or the id come round
// again) may be a write going on now.
bool writerMayBeAlive(std::string_view name) {
  const auto mark = name.rfind(kTemporaryMark);
  std::string_view digits = name.substr(mark + kTemporaryMark.size());
  digits = digits.substr(0, digits.find('.'));
  if (digits.size() > 9) return true;  // no process id of ours is that long
  const long pid = std::stol(std::string(digits));
  if (pid <= 0) return true;  // 0 would ask after our own process group
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

// Creates a fresh temporary file for `file`; a name already taken is retried under the next one.
int createTemporary(const std::string& directory, std::string_view file, std::string& temporary) {
  for (int attempt = 0;; ++attempt) {
    temporary = temporaryPath(directory, file);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST || attempt + 1 >= kTemporaryAttempts) return fd;
  }
}

// Writes `text` to a temporary file, syncs it and renames it over `path`: a reader (or a crash) sees
// the old file or the new one, never a part. Returns the reason on failure.
std::optional<std::string> replaceFile(const std::string& directory, std::string_view file,
                                       const std::string& path, std::string_view text,
                                       std::optional<mode_t> mode) {
  std::string temporary;
  FileDescriptor fd(createTemporary(directory, file, temporary));
  if (fd.get() < 0) return errorText(errno);

  std::optional<std::string> failure;
  if (mode && ::fchmod(fd.get(), *mode) != 0) failure = errorText(errno);
  if (!failure && !writeAll(fd.get(), text)) failure = errorText(errno);
  if (!failure && ::fsync(fd.get()) != 0) failure = errorText(errno);
  if (!failure && !fd.close()) failure = errorText(errno);
  if (!failure && ::rename(temporary.c_str(), path.c_str()) != 0) failure = errorText(errno);
  if (failure) {
    ::unlink(temporary.c_str());
    return failure;
  }

  // The rename itself lasts only once the directory is synced. Some file systems cannot sync a
  // directory; the new file is in place by now, so that is no reason to call the write failed.
  FileDescriptor dir(::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return std::nullopt;
}

std::optional<std::string> readValue(const std::string& directory, std::string_view file,
                                     std::string_view section, std::string_view key) {
  if (!isPlainFileName(file)) return std::nullopt;
  const FileText contents = readFile(joinPath(directory, file));
  if (contents.status != FileText::Status::kRead) return std::nullopt;
  const ini::Document document(contents.text);
  const auto value = document.find(section, key);
  if (!value) return std::nullopt;
  return std::string(*value);
}

}  // namespace

Settings::Settings(std::string directory) : directory_(std::move(directory)) {}

int Settings::sweepStaleTemporaries() const {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator entries(directory_.empty() ? "." : directory_, error);
  if (error) return 0;  // no directory yet: nothing to sweep
  const auto now = fs::file_time_type::clock::now();
  int removed = 0;
  for (const fs::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (!isTemporaryName(name) || !entry.is_regular_file(error)) continue;
    const auto written = entry.last_write_time(error);
    if (error || (now - written < kStaleAge && writerMayBeAlive(name))) continue;
    if (fs::remove(entry.path(), error)) ++removed;
  }
  return removed;
}

std::string Settings::defaultDirectory() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return joinPath(dataHome, "velmo");
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return joinPath(home, ".local/share/velmo");
  return "./velmo-data";
}

double Settings::readReal(std::string_view file, std::string_view section, std::string_view key) const {
  const auto value = readValue(directory_, file, section, key);
  return value ? ini::parseReal(*value) : 0.0;
}

std::string Settings::readString(std::string_view file, std::string_view section,
                                 std::string_view key) const {
  const auto value = readValue(directory_, file, section, key);
  return value ? std::string(ini::unquote(*value)) : std::string();
}

bool Settings::writeReal(std::string_view file, std::string_view section, std::string_view key,
                         double value) {
  return write(file, section, {{key, ini::formatReal(value)}});
}

bool Settings::writeReals(std::string_view file, std::string_view section,
                          const std::vector<RealEntry>& entries) {
  std::vector<TextEntry> texts;
  texts.reserve(entries.size());
  for (const RealEntry& e : entries) texts.emplace_back(e.first, ini::formatReal(e.second));
  return write(file, section, texts);
}

Settings::TextStatus Settings::readText(std::string_view file, std::string& text) const {
  text.clear();
  if (!isPlainFileName(file)) return TextStatus::kMissing;
  FileText contents = readFile(joinPath(directory_, file));
  switch (contents.status) {
    case FileText::Status::kRead:
      text = std::move(contents.text);
      return TextStatus::kRead;
    case FileText::Status::kMissing:
      return TextStatus::kMissing;
    case FileText::Status::kFailed:
      break;
  }
  return TextStatus::kFailed;
}

bool Settings::writeString(std::string_view file, std::string_view section, std::string_view key,
                           std::string_view value) {
  if (!ini::isWritableString(value)) {
    reportFailure(joinPath(directory_, file), "the value holds a line break");
    return false;
  }
  return write(file, section, {{key, ini::quote(value)}});
}

bool Settings::write(std::string_view file, std::string_view section, const std::vector<TextEntry>& entries) {
  const std::string path = joinPath(directory_, file);
  if (!isPlainFileName(file)) {
    reportFailure(path, "not a plain file name");
    return false;
  }
  bool namesWritable = ini::isWritableSection(section);
  for (const TextEntry& e : entries) namesWritable = namesWritable && ini::isWritableKey(e.first);
  if (!namesWritable) {
    reportFailure(path, "the section or key name would not read back as written");
    return false;
  }

  const FileText old = readFile(path);
  if (old.status == FileText::Status::kFailed) {
    reportFailure(path, old.error);  // never replace what could not be read
    return false;
  }
  ini::Document document(old.text);
  for (const TextEntry& e : entries) document.set(section, e.first, e.second);

  if (!directory_.empty()) {
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (error) {
      reportFailure(path, "cannot create " + directory_ + ": " + error.message());
      return false;
    }
  }
  std::optional<mode_t> mode;
  if (old.status == FileText::Status::kRead) mode = old.mode;
  if (const auto failure = replaceFile(directory_, file, path, document.text(), mode)) {
    reportFailure(path, *failure);
    return false;
  }

  if (observer_)
    for (const TextEntry& e : entries) observer_(file, section, e.first, e.second);
  return true;
}

void Settings::reportFailure(const std::string& path, std::string_view reason) {
  if (!reported_.insert(path).second) return;
  std::cerr << "velmo: cannot write settings file " << path << ": " << reason << '\n';
}

}  // namespace velmo::services
