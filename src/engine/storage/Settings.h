#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// The key-value store that outlives a launch.
class Settings {
 public:
  /// Why a save has not reached the file, in one line.
  using Complaint = std::function<void(const std::string& why)>;

  /// A store in memory only.
  Settings();
  /// A damaged file is set aside, never overwritten, and the store starts empty; `problem` names both. One
  /// that cannot be read is left as it is: the store starts empty and stays in memory, and `problem` says
  /// why. The first save that fails is told to `complain`, on the thread that saves; later ones are not.
  explicit Settings(std::filesystem::path file, Complaint complain = {});
  /// Waits for the last `flush`.
  ~Settings();

  bool getBool(std::string_view key, bool fallback = false) const;
  int getInt(std::string_view key, int fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);

  /// Starts to write the store, in the background because a disk may take several frames over it. A kill at
  /// any moment leaves the old or the new contents. If it fails, play goes on and the next one tries again.
  void flush();
  /// Waits for the last `flush`, and answers whether it has reached a file.
  bool awaitFlush();
  /// Whether something has changed since the last `flush`.
  bool hasUnsavedChanges() const { return unsaved_; }
  /// What this launch found wrong with the file and has done about it, in one line; empty if nothing.
  const std::string& problem() const { return problem_; }

 private:
  class Writer;

  std::map<std::string, std::string, std::less<>> values_;
  bool unsaved_ = false;
  std::string problem_;
  std::unique_ptr<Writer> writer_;  // Null without a file.
};

}  // namespace engine
