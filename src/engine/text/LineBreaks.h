#pragma once

namespace engine {

/// Whether `code` is a Chinese character or full-width punctuation.
bool isChinese(char32_t code);

/// Whether a line may end with `before` and the next begin with `after`: after a space or a dash, and around
/// Chinese characters, but never so that punctuation is parted from what it opens or closes.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
