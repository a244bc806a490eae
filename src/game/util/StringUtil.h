#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace game {

/// Measures UTF-8 texts.
class StringUtil {
 public:
  StringUtil() = delete;

  /// In characters.
  static int getRealLengh(std::string_view text);
  /// The first `characters` of `text`.
  static std::string getContentByLength(std::string_view text, int characters);
  /// The height of a label in the text font that is wrapped to `width`.
  static float getStringHeightByWidth(std::string_view text, int fontSize, float width);
};

/// `text` with the numbers in place of its "%d"s, in order, and "%" in place of "%%". Anything else stays as
/// it is. This is the only way to format a localized text: a table can come from outside the game.
std::string fillIn(std::string_view text, std::initializer_list<int> numbers);
std::string fillIn(std::string_view text, std::integral auto... numbers) {
  return fillIn(text, std::initializer_list<int>{static_cast<int>(numbers)...});
}

}  // namespace game
