#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <system_error>
#include <thread>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, std::string, std::less<>>;

/// What a launch finds where the store is kept.
struct Found {
  enum Kind { Nothing, Store, Damaged, Unreadable } kind = Nothing;
  Values values;
  std::string why;  // For an unreadable one.
};

std::optional<Values> parse(const std::string& text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size()) || !document.child("settings")) return std::nullopt;
  Values values;
  for (const pugi::xml_node entry : document.child("settings").children()) {
    const pugi::xml_attribute key = entry.attribute("key");
    const pugi::xml_attribute value = entry.attribute("value");
    if (!key || !value) return std::nullopt;
    values[key.value()] = value.value();
  }
  return values;
}

Found unreadable(const fs::path& file, std::string_view why) {
  return {Found::Unreadable, {}, "cannot read " + file.string() + ": " + std::string(why)};
}

/// Only what was read to the end and did not parse is damaged: a file that cannot be opened may be fine.
Found read(const fs::path& file) {
  // Not blocking, for a pipe in its place.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    return errno == ENOENT || errno == ENOTDIR ? Found{} : unreadable(file, std::strerror(errno));
  }
  std::string text;
  struct stat status {};
  const bool isFile = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
  ssize_t count = 0;
  // Reading a folder or a device would take all memory or for ever.
  for (char buffer[8192]; isFile && (count = ::read(descriptor, buffer, sizeof buffer)) != 0;) {
    if (count > 0) text.append(buffer, count);
    if (count < 0 && errno != EINTR) break;
  }
  const int readError = errno;
  ::close(descriptor);
  if (!isFile) return unreadable(file, "it is not a file");
  if (count < 0) return unreadable(file, std::strerror(readError));
  std::optional<Values> values = parse(text);
  return values ? Found{Found::Store, std::move(*values), {}} : Found{Found::Damaged, {}, {}};
}

void print(const Values& values, std::FILE* stream) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("settings");
  for (const auto& [key, value] : values) {
    pugi::xml_node entry = root.append_child("entry");
    entry.append_attribute("key") = key.c_str();
    entry.append_attribute("value") = value.c_str();
  }
  pugi::xml_writer_file writer(stream);
  document.save(writer, "  ");
}

/// The text of the last error: unlike `strerror`, it may be asked on any thread.
std::string lastError() {
  return std::system_category().message(errno);
}

/// Empty when it has worked; otherwise why not.
std::string writeAndSync(const Values& values, const fs::path& file) {
  std::FILE* stream = std::fopen(file.c_str(), "w");
  if (!stream) return lastError();
  print(values, stream);
  std::string whyNot;
  if (std::fflush(stream) != 0 || std::ferror(stream) || ::fsync(::fileno(stream)) != 0) whyNot = lastError();
  if (std::fclose(stream) != 0 && whyNot.empty()) whyNot = lastError();
  return whyNot;
}

/// Makes a rename in `folder` outlast a power cut.
void syncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

/// The file that `file` names once its links are followed, so that a store that is a link stays one.
fs::path throughLinks(fs::path file) {
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(file, error); ++hops) {
    const fs::path target = fs::read_symlink(file, error);
    if (error) break;
    file = file.parent_path() / target;  // As it is, if the target is absolute.
  }
  return file;
}

fs::path withSuffix(fs::path file, const std::string& suffix) {
  return file += suffix;
}

/// Where it has gone, or nothing if it could not be moved.
std::optional<fs::path> setAside(const fs::path& file) {
  std::error_code error;
  fs::path aside = withSuffix(file, ".damaged");
  for (int n = 2; fs::exists(aside, error); ++n) aside = withSuffix(file, ".damaged" + std::to_string(n));
  fs::rename(file, aside, error);
  if (error) return std::nullopt;
  return aside;
}

/// Named after the process, so that two running games never write into one file.
fs::path draftOf(const fs::path& file, pid_t process) {
  return withSuffix(file, ".new" + std::to_string(process));
}

bool isAbandonedDraft(const fs::path& candidate, const fs::path& file) {
  const std::string name = candidate.filename();
  const std::string_view digits = std::string_view(name).substr(name.find_last_not_of("0123456789") + 1);
  pid_t process = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), process);
  return name == draftOf(file.filename(), process) && ::kill(process, 0) != 0 && errno == ESRCH;
}

/// A game that is killed while it saves leaves its draft behind.
void removeAbandonedDrafts(const fs::path& file) {
  std::error_code error;
  for (fs::directory_iterator entry(file.parent_path(), error), end; entry != end; entry.increment(error)) {
    if (isAbandonedDraft(entry->path(), file)) fs::remove(entry->path(), error);
  }
}

/// Empty when it has worked; otherwise why not.
std::string replaceFile(const Values& values, const fs::path& store) {
  const fs::path file = throughLinks(store);
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  const fs::path draft = draftOf(file, ::getpid());
  std::string whyNot = writeAndSync(values, draft);
  if (whyNot.empty() && std::rename(draft.c_str(), file.c_str()) != 0) whyNot = lastError();
  if (!whyNot.empty()) {
    fs::remove(draft, error);
    return whyNot;
  }
  syncFolder(file.parent_path());
  return {};
}

}  // namespace

/// Writes one copy of the store after another, each on a thread that waits for the one before.
class Settings::Writer {
 public:
  Writer(fs::path file, Complaint complain) : file_(std::move(file)), complain_(std::move(complain)) {}

  void write(Values values) {
    last_ = std::jthread([this, values = std::move(values), previous = std::move(last_)]() mutable {
      if (previous.joinable()) previous.join();
      const std::string whyNot = replaceFile(values, file_);
      failed_ = !whyNot.empty();
      if (failed_ && complain_ && !std::exchange(hasComplained_, true)) {
        complain_("cannot write " + file_.string() + ": " + whyNot +
                  "; play goes on, and each save tries again");
      }
    });
  }
  bool finish() {
    if (last_.joinable()) last_.join();
    return !failed_;
  }
  bool hasFailed() const { return failed_; }

 private:
  const fs::path file_;
  const Complaint complain_;
  std::atomic<bool> failed_ = false;
  bool hasComplained_ = false;  // Only the writing threads see it, one after another.
  std::jthread last_;           // Last, so that it has finished before the rest goes.
};

Settings::Settings() = default;

Settings::Settings(fs::path file, Complaint complain) {
  const fs::path real = throughLinks(file);
  removeAbandonedDrafts(real);
  Found found = read(file);
  switch (found.kind) {
    case Found::Store:
      values_ = std::move(found.values);
      break;
    case Found::Damaged:
      if (const std::optional<fs::path> aside = setAside(real)) {
        problem_ = real.string() + " is damaged: it is kept as " + aside->string() +
                   ", and play starts again from the beginning";
        break;
      }
      problem_ = real.string() +
                 " is damaged and cannot be set aside; this launch plays on defaults and saves nothing";
      return;  // Nothing is written while a damaged file is in the way.
    case Found::Unreadable:
      problem_ = std::move(found.why) + "; this launch plays on defaults and saves nothing";
      return;
    case Found::Nothing:
      break;
  }
  writer_ = std::make_unique<Writer>(std::move(file), std::move(complain));
}

Settings::~Settings() = default;

bool Settings::getBool(std::string_view key, bool fallback) const {
  const std::string text = getString(key);
  return text == "true" || (text != "false" && fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
  const std::string text = getString(key);
  const char* end = text.data() + text.size();
  int value = 0;
  const std::from_chars_result parsed = std::from_chars(text.data(), end, value);
  return parsed.ec == std::errc() && parsed.ptr == end ? value : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found != values_.end() ? found->second : std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value) {
  setString(key, value ? "true" : "false");
}

void Settings::setInt(std::string_view key, int value) {
  setString(key, std::to_string(value));
}

void Settings::setString(std::string_view key, std::string_view value) {
  const auto [entry, isNew] = values_.try_emplace(std::string(key));
  if (!isNew && entry->second == value) return;
  entry->second = value;
  unsaved_ = true;
}

void Settings::flush() {
  const bool changed = std::exchange(unsaved_, false);
  if (writer_ && (changed || writer_->hasFailed())) writer_->write(values_);
}

bool Settings::awaitFlush() {
  return writer_ && writer_->finish();
}

}  // namespace engine
