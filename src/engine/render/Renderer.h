#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// Where nodes draw to. All coordinates are world points.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void beginFrame(Size visible) = 0;
  virtual void endFrame() = 0;

  virtual void fillRect(const Transform& toWorld, const Rect& rect, Color color) = 0;

  /// Until the matching `popClip`, nothing is drawn outside `world`.
  virtual void pushClip(const Rect& world) = 0;
  virtual void popClip() = 0;
};

}  // namespace engine
