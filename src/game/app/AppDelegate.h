#pragma once

#include <memory>

#include "engine/core/Application.h"

namespace game {

class JavaSide;

/// The game, as a host sees it.
class AppDelegate final : public engine::Application {
 public:
  explicit AppDelegate(JavaSide& javaSide) : javaSide_(javaSide) {}

  engine::SurfaceFormat surfaceFormat() const override;
  const char* title() const override { return "Tumblewick"; }
  bool launch() override;
  void enterBackground() override;
  void enterForeground() override;

 private:
  JavaSide& javaSide_;
};

/// The first thing that a host calls, before there is an engine. `javaSide` must outlive the engine.
std::unique_ptr<engine::Application> createApplication(JavaSide& javaSide);

}  // namespace game
