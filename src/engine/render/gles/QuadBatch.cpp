/*
 * Turns rectangles into vertices in client memory and draws each run that shares a material with
 * one glDrawElements. begin sets the scale and the blending, add transforms the corners at once,
 * and flush picks a program from the page and the threshold. The last run stays pending until a
 * later flush.
 */
#include "engine/render/gles/QuadBatch.h"

namespace engine {
namespace {

// The highest index is then 16383, which fits a GLushort.
constexpr std::size_t kMaxVertices = 4 * 4096;

}  // namespace

QuadBatch::QuadBatch()
    : textured_("gl_FragColor = texture2D(image, texel) * tint;"),
      plain_("gl_FragColor = tint;"),
      thresholded_(
          "gl_FragColor = texture2D(image, texel) * tint; if (gl_FragColor.a <= threshold) discard;") {
  for (std::size_t first = 0; first < kMaxVertices; first += 4) {
    // Corners come as top left, top right, bottom left, bottom right. The second quad gets 4 5 6
    // and 6 5 7.
    for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(first + corner);
  }
}

void QuadBatch::begin(Size viewport) {
  // Clip space is 2 wide: in a viewport of 800 pixels, pixel 400 becomes 400 * 0.0025 - 1 = 0.
  clipSpacePerPixel_ = {2 / viewport.width, 2 / viewport.height};
  material_ = {};
  drawCalls_ = 0;
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const GLuint attribute : {Program::kPosition, Program::kTexel, Program::kTint}) {
    glEnableVertexAttribArray(attribute);
  }
}

void QuadBatch::add(Material material, const Transform& toPixels, const Rect& rect, const Rect& texels,
                    Color tint) {
  // This comes before material_ changes, because flush draws with the old one.
  if (material != material_ || vertices_.size() == kMaxVertices) flush();
  material_ = material;
  // Blending with GL_ONE expects colour already scaled by its alpha.
  const Color premultiplied = tint * Color{tint.a, tint.a, tint.a, 255};
  const auto addCorner = [&](Vec2 local, Vec2 texel) {
    const Vec2 pixel = toPixels.apply(local);
    vertices_.push_back({{pixel.x * clipSpacePerPixel_.x - 1, pixel.y * clipSpacePerPixel_.y - 1},
                         material.page ? material.page->toTextureSpace(texel) : Vec2{},
                         premultiplied});
  };
  addCorner({rect.left(), rect.top()}, texels.origin());
  addCorner({rect.right(), rect.top()}, texels.origin() + Vec2{texels.width, 0});
  addCorner({rect.left(), rect.bottom()}, texels.origin() + Vec2{0, texels.height});
  addCorner({rect.right(), rect.bottom()}, texels.origin() + Vec2{texels.width, texels.height});
}

void QuadBatch::flush() {
  if (vertices_.empty()) return;
  useProgram();
  const Vertex& first = vertices_.front();
  glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
  glVertexAttribPointer(Program::kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texel);
  glVertexAttribPointer(Program::kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT,
                 indices_.data());
  vertices_.clear();
  ++drawCalls_;
}

void QuadBatch::setAlphaThreshold(std::optional<float> threshold) {
  // Quads added so far belong to the old threshold.
  flush();
  threshold_ = threshold;
}

void QuadBatch::useProgram() {
  if (!material_.page) return plain_.use();
  material_.page->bind(material_.smooth);
  if (!threshold_) return textured_.use();
  thresholded_.use();
  thresholded_.setThreshold(*threshold_);
}

}  // namespace engine
