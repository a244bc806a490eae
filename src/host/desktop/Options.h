#pragma once

#include <span>
#include <string_view>

namespace desktop {

struct Options {
  static constexpr std::string_view kUsage = "usage: tumblewick [--size WxH] [--fullscreen]";

  /// Throws a `StartError` for what it does not understand.
  static Options parse(std::span<const std::string_view> arguments);

  int width = 1280;
  int height = 768;
  bool fullscreen = false;
  bool help = false;
};

}  // namespace desktop
