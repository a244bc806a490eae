/*
 * Decides from two neighbouring characters alone, by looking them up in fixed sets and code
 * ranges, whether a line may be broken between them.
 */
#include "engine/text/LineBreaks.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kNeverFirst = U" !%),.:;?]}~-，。、；：？！）］｝》〉」』】〕”’…—～·％．";
constexpr std::u32string_view kNeverLast = U"([{$（［｛《〈「『【〔“‘￥";
constexpr std::u32string_view kDashes = U"-–—…";

bool isAmong(std::u32string_view set, char32_t code) {
  return set.find(code) != std::u32string_view::npos;
}

bool isDigit(char32_t code) {
  return code >= U'0' && code <= U'9';
}

}  // namespace

bool isChinese(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFFEF) || code >= 0x20000;
}

bool mayBreakBetween(char32_t before, char32_t after) {
  // A run of spaces stays whole: "a  b" can break just before the b.
  if (before == U' ') return after != U' ';
  if (isAmong(kNeverFirst, after) || isAmong(kNeverLast, before)) return false;
  // "well-known" may break after its hyphen, but "-5" stays whole.
  return isChinese(before) || isChinese(after) || (isAmong(kDashes, before) && !isDigit(after));
}

}  // namespace engine
