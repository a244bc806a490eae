#pragma once

namespace engine {
class Application;
class Shell;
}  // namespace engine

namespace desktop {

struct Options;

/// Runs `application` in a window until it ends or is closed. Throws a `std::runtime_error` if it cannot
/// start.
void play(engine::Application& application, engine::Shell& shell, const Options& options);

}  // namespace desktop
