#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A value of an XML property list: null, text (numbers and booleans too), an array or a dictionary.
/// Asking one kind for another gives an empty answer, so that lookups can be chained.
class PropertyList {
 public:
  using Array = std::vector<PropertyList>;
  using Dictionary = std::map<std::string, PropertyList, std::less<>>;

  /// Null if the file is absent or malformed, and then `whyNot`, when given, says what is wrong with it.
  static PropertyList load(const std::filesystem::path& file, std::string* whyNot = nullptr);

  PropertyList() = default;
  explicit PropertyList(std::string text) : value_(std::move(text)) {}
  explicit PropertyList(Array items) : value_(std::move(items)) {}
  explicit PropertyList(Dictionary entries) : value_(std::move(entries)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool isDictionary() const { return std::holds_alternative<Dictionary>(value_); }

  const PropertyList& operator[](std::string_view key) const;
  const Dictionary& entries() const;
  const Array& items() const;
  const std::string& text() const;
  int toInt() const;
  float toFloat() const;

 private:
  std::variant<std::monostate, std::string, Array, Dictionary> value_;
};

}  // namespace engine
