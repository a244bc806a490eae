/*
 * Overrides the drawing calls with empty bodies, so that no clip, mask or texture state is kept
 * and pushes and pops need not even match; `takeFailures` stays with the base class, which reports
 * none.
 */
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Draws nothing, so that the game can run without a screen.
class NullRenderer final : public Renderer {
 public:
  void beginFrame(Size) override {}
  void endFrame() override {}
  void fillRect(const Transform&, const Rect&, Color) override {}
  void drawPicture(const Transform&, const Rect&, Texture&, const Rect&, Color) override {}
  void drawGlyph(const Transform&, Vec2, const Glyph&, Color) override {}
  void pushClip(const Rect&) override {}
  void popClip() override {}
  void pushMask(float) override {}
  void applyMask(bool) override {}
  void popMask() override {}
  void preload(Texture&) override {}
  void reclaimMemory() override {}
};

}  // namespace engine
