#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace engine {

/// What the game writes to std::cerr while it lives, in place of the terminal.
class CapturedErrors {
 public:
  CapturedErrors() : terminal_(std::cerr.rdbuf(text_.rdbuf())) {}
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;
  ~CapturedErrors() { std::cerr.rdbuf(terminal_); }

  /// All that has been written, and forgets it.
  std::string take() {
    std::string text = text_.str();
    text_.str({});
    return text;
  }

 private:
  std::ostringstream text_;
  std::streambuf* terminal_;
};

}  // namespace engine
