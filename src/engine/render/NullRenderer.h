#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws nothing, so that the game can run without a screen.
class NullRenderer final : public Renderer {
 public:
  void beginFrame(Size) override {}
  void endFrame() override {}
  void fillRect(const Transform&, const Rect&, Color) override {}
  void pushClip(const Rect&) override {}
  void popClip() override {}
};

}  // namespace engine
