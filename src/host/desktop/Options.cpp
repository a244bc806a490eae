/*
 * Reads the command line from left to right into Options, so a later size replaces an earlier one.
 * A size may follow its option or be joined to it by an equals sign; either way parseSize splits
 * it and parseSide judges each half.
 */
#include "host/desktop/Options.h"

#include <fmt/format.h>

#include <charconv>

#include "host/desktop/StartError.h"

namespace desktop {
namespace {

constexpr int kLongestSide = 16384;
constexpr std::string_view kSizeEquals = "--size=";

/// Zero unless `text` is a length that a window can have.
int parseSide(std::string_view text) {
  // On overflow from_chars still reads to the end but leaves this at 0, so a number too large is
  // refused, as is empty text.
  int side = 0;
  const char* end = text.data() + text.size();
  const bool whole = std::from_chars(text.data(), end, side).ptr == end;
  return whole && side > 0 && side <= kLongestSide ? side : 0;
}

void parseSize(std::string_view text, Options& options) {
  const std::size_t cross = text.find('x');
  options.width = parseSide(text.substr(0, cross));
  // Only the first x divides: '1280x768x2' leaves '768x2' as the height, which parseSide refuses.
  options.height = cross == std::string_view::npos ? 0 : parseSide(text.substr(cross + 1));
  if (!options.width || !options.height) {
    throw StartError(fmt::format("--size needs a size such as 1280x768, not '{}'", text));
  }
}

}  // namespace

Options Options::parse(std::span<const std::string_view> arguments) {
  Options options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--fullscreen") {
      options.fullscreen = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--size") {
      // The increment skips the value; if there is none, the empty text makes parseSize throw.
      parseSize(++i < arguments.size() ? arguments[i] : "", options);
    } else if (argument.starts_with(kSizeEquals)) {
      parseSize(argument.substr(kSizeEquals.size()), options);
    } else {
      throw StartError(fmt::format("unknown option '{}'; {}", argument, kUsage));
    }
  }
  return options;
}

}  // namespace desktop
