#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The key-value store that outlives a launch.
class Settings {
 public:
  /// A store in memory only.
  Settings() = default;
  /// A damaged file is set aside, never overwritten, and the store starts empty.
  explicit Settings(std::filesystem::path file);

  bool getBool(std::string_view key, bool fallback = false) const;
  int getInt(std::string_view key, int fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  void setBool(std::string_view key, bool value);
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);

  /// Writes the store so that a kill at any moment leaves the old or the new contents. Play goes on if it
  /// fails.
  bool flush();
  /// Whether something has changed since the last `flush` that worked.
  bool hasUnsavedChanges() const { return unsaved_; }

 private:
  bool replaceFile() const;

  std::filesystem::path file_;
  std::map<std::string, std::string, std::less<>> values_;
  bool unsaved_ = false;
  bool mayWrite_ = true;  // Not while a damaged file is in the way.
};

}  // namespace engine
