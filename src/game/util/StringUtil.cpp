/*
 * Counts and cuts UTF-8 text by characters, measures its wrapped height and fills numbers into
 * templates. Counting and cutting share one test for the byte that begins a character, so they
 * agree.
 */
#include "game/util/StringUtil.h"

#include <algorithm>

#include "game/widgets/MyLabelTTF.h"

namespace game {

namespace {

bool startsCharacter(char byte) {
  // Continuation bytes have the form 10xxxxxx: of the two bytes of "é", C3 counts and A9 does not.
  return (static_cast<unsigned char>(byte) & 0b1100'0000) != 0b1000'0000;
}

}  // namespace

int StringUtil::getRealLengh(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

std::string StringUtil::getContentByLength(std::string_view text, int characters) {
  std::size_t end = 0;
  for (int begun = 0; end < text.size(); ++end) {
    // Stops at the start of the first unwanted character, so none is cut in half.
    if (startsCharacter(text[end]) && ++begun > characters) break;
  }
  return std::string(text.substr(0, end));
}

float StringUtil::getStringHeightByWidth(std::string_view text, int fontSize, float width) {
  return MyLabelTTF::create(text, "", static_cast<float>(fontSize), {width, 0})->height();
}

std::string fillIn(std::string_view text, std::initializer_list<int> numbers) {
  std::string filled;
  const int* number = numbers.begin();
  while (!text.empty()) {
    const bool takesNumber = text.starts_with("%d") && number != numbers.end();
    if (takesNumber) {
      filled += std::to_string(*number++);
    } else {
      filled += text.front();
    }
    // For "%d%%" and 50, "%d" gives "50", then one "%" is copied and both are skipped: "50%". A
    // "%d" without a number left is copied as it is.
    text.remove_prefix(takesNumber || text.starts_with("%%") ? 2 : 1);
  }
  return filled;
}

}  // namespace game
