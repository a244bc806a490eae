#pragma once

#include <optional>
#include <vector>

#include "engine/render/gles/Page.h"
#include "engine/render/gles/Program.h"

namespace engine {

/// Gathers quads, and draws each run of one material in one call.
class QuadBatch {
 public:
  struct Material {
    Page* page = nullptr;  ///< Null for plain colour, which is quicker to fill than a white texel.
    bool smooth = true;

    bool operator==(const Material&) const = default;
  };

  QuadBatch();

  /// `viewport` is in pixels.
  void begin(Size viewport);
  /// `texels` is placed by its top-left corner.
  void add(Material material, const Transform& toPixels, const Rect& rect, const Rect& texels, Color tint);
  /// Call it before any change of the GL state.
  void flush();
  /// Forgets the quads that have not been drawn yet.
  void discard() { vertices_.clear(); }
  /// While there is a threshold, pixels with no more alpha than that are left out.
  void setAlphaThreshold(std::optional<float> threshold);

  const Page* page() const { return material_.page; }
  int drawCalls() const { return drawCalls_; }

 private:
  struct Vertex {
    Vec2 position;
    Vec2 texel;
    Color tint;
  };

  void useProgram();

  Program textured_;
  Program plain_;
  Program thresholded_;
  std::vector<Vertex> vertices_;
  std::vector<GLushort> indices_;
  Material material_;
  std::optional<float> threshold_;
  Vec2 clipSpacePerPixel_;
  int drawCalls_ = 0;
};

}  // namespace engine
