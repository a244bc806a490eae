#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/gles/Image.h"

namespace engine {

class QuadBatch;
class TextureStore;

/// Draws with OpenGL ES 2. A context with a stencil buffer must be current for as long as this exists.
class GlesRenderer final : public Renderer {
 public:
  /// Throws `std::runtime_error` if the context cannot compile the shaders.
  GlesRenderer();
  ~GlesRenderer() override;

  /// The part of the surface that shows the game; the rest is black. At first it is the whole surface.
  void setViewport(PixelRect viewport) { viewport_ = viewport; }
  PixelRect viewport() const { return viewport_; }
  /// What the viewport shows. Call it before the buffers are swapped.
  Image readPixels() const { return readPixels(viewport_); }
  Image readPixels(PixelRect area) const;
  /// Of the last frame.
  int drawCalls() const;

  void beginFrame(Size visible) override;
  void endFrame() override;
  void fillRect(const Transform& toWorld, const Rect& rect, Color color) override;
  void drawPicture(const Transform& toWorld, const Rect& rect, Texture& texture, const Rect& source,
                   Color tint) override;
  void drawGlyph(const Transform& toWorld, Vec2 pen, const Glyph& glyph, Color color) override;
  void pushClip(const Rect& world) override;
  void popClip() override;
  void pushMask(float threshold) override;
  void applyMask(bool inverted) override;
  void popMask() override;
  void preload(Texture& texture) override;
  std::vector<Failure> takeFailures() override;
  void reclaimMemory() override;

 private:
  Transform toPixels(const Transform& toWorld) const;
  bool isInView(const Transform& toPixels, const Rect& rect) const;
  void clear(Color color);
  void applyClip();
  void testMasks();

  std::unique_ptr<TextureStore> store_;
  std::unique_ptr<QuadBatch> batch_;
  PixelRect viewport_;
  Vec2 pixelsPerPoint_;
  std::vector<Rect> clips_;  // In pixels of the viewport.
  std::vector<bool> masks_;  // Whether each is inverted. The nth has the nth bit of the stencil buffer.
};

}  // namespace engine
