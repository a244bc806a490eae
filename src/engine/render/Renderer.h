#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;
class Typeface;

/// One shape of a typeface, at a font size in points.
struct Glyph {
  Typeface* typeface = nullptr;
  unsigned index = 0;
  float size = 0;
};

/// Where nodes draw to. All coordinates are world points.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void beginFrame(Size visible) = 0;
  virtual void endFrame() = 0;

  virtual void fillRect(const Transform& toWorld, const Rect& rect, Color color) = 0;
  /// Stretches `source`, in points from the texture's top-left corner, over `rect`.
  virtual void drawPicture(const Transform& toWorld, const Rect& rect, Texture& texture, const Rect& source,
                           Color tint) = 0;
  /// `pen` is on the baseline.
  virtual void drawGlyph(const Transform& toWorld, Vec2 pen, const Glyph& glyph, Color color) = 0;

  /// Until the matching `popClip`, nothing is drawn outside `world`.
  virtual void pushClip(const Rect& world) = 0;
  virtual void popClip() = 0;

  /// What is drawn from here to `applyMask` does not show: its pixels with more alpha than `threshold` make
  /// up a mask.
  virtual void pushMask(float threshold) = 0;
  /// Until the matching `popMask`, nothing is drawn outside the mask or, inverted, inside it.
  virtual void applyMask(bool inverted) = 0;
  virtual void popMask() = 0;

  /// Has `texture` ready by the next frame, so that its first appearance in the middle of play costs nothing.
  virtual void preload(Texture& texture) = 0;
  /// Frees the room of textures that have gone. The next frame may be a slow one.
  virtual void reclaimMemory() = 0;

  struct Failure {
    std::filesystem::path file;
    std::string why;
    bool isLost = false;  ///< Nothing stands in for it, so it is drawn blank.
  };
  /// The picture files that have failed to decode since the last call, and why. A picture is decoded when it
  /// is first drawn, long after its file was found sound.
  virtual std::vector<Failure> takeFailures() { return {}; }
};

}  // namespace engine
