/*
 * Turns drawing calls in world points into textured quads in viewport pixels, which a batch
 * gathers for OpenGL ES. A draw converts its transform, drops what is transparent or outside the
 * innermost clip, gets a page and texels from the texture store and adds a quad. `clips_` and
 * `masks_` are stacks that mirror the scissor and stencil state. As GL applies that state when
 * quads are sent, not when they are added, waiting quads must go out before it changes.
 * `beginFrame` comes before any draw, since it sets the scale and the bottom clip.
 */
#include "engine/render/gles/GlesRenderer.h"

#include <algorithm>
#include <array>

#include "engine/render/Texture.h"
#include "engine/render/gles/QuadBatch.h"
#include "engine/render/gles/TextureStore.h"

namespace engine {
namespace {

constexpr float kSharpFromScale = 3;
constexpr float kDenseFromPixelsPerPoint = 0.9f;
constexpr float kMaxGlyphPixels = 256;
constexpr float kGlyphSizesAnOctave = 2;
constexpr float kSmallestGlyphScale = 0.5f;
constexpr float kPlainFillFromPixels = 128 * 128;

bool isNear(float a, float b) {
  return std::abs(a - b) < 1e-3f;
}

// Looks only at the parts that mix x and y, so scaling, mirroring and a half turn pass, while a
// quarter turn does not.
bool isUpright(const Transform& transform) {
  return isNear(transform.xAxis.y, 0) && isNear(transform.yAxis.x, 0);
}

/// Halves are common, and must all go the same way whatever their rounding errors.
float nearestWhole(float value) {
  // Both 2.5 and 2.495 give 3, where adding just 0.5 would part them.
  return std::floor(value + 0.51f);
}

float largerScale(const Transform& transform) {
  return std::max(transform.xAxis.length(), transform.yAxis.length());
}

bool keepsTexelSize(const Transform& toPixels, float texelsPerPoint) {
  return isNear(std::abs(toPixels.xAxis.x), texelsPerPoint) &&
         isNear(std::abs(toPixels.yAxis.y), texelsPerPoint);
}

/// Where a texel is as large as a pixel, puts the one on the other, so that the picture is not blurred.
Transform alignedToPixels(Transform toPixels, float texelsPerPoint) {
  if (keepsTexelSize(toPixels, texelsPerPoint)) {
    toPixels.origin = {nearestWhole(toPixels.origin.x), nearestWhole(toPixels.origin.y)};
  }
  return toPixels;
}

/// Moves out the sides of a quad that are the picture's own, to take in the border in which it fades away.
void softenEdges(Rect& rect, Rect& source, Size picture, float border) {
  // Only sides on the picture's outer edge move; a side cut from its middle would otherwise show
  // neighbouring texels. `rect` is measured from the bottom and `source` from the top, so the
  // border below shifts `rect.y` and the one above shifts `source.y`.
  const float left = source.x <= 0 ? border : 0;
  const float right = source.x + source.width >= picture.width ? border : 0;
  const float above = source.y <= 0 ? border : 0;
  const float below = source.y + source.height >= picture.height ? border : 0;
  rect = {rect.x - left, rect.y - below, rect.width + left + right, rect.height + above + below};
  source = {source.x - left, source.y - above, source.width + left + right, source.height + above + below};
}

/// A label that grows or shrinks passes through a few sizes of glyphs, not a new one every frame.
float steppedScale(float scale) {
  const float octaves = std::log2(std::max(scale, kSmallestGlyphScale));
  // Rounds up to the next half octave: a scale of 1.2 becomes 2 to the power 0.5, about 1.41. The
  // 0.01 keeps a scale of 1 with a slight rounding error from jumping to that step too.
  return std::exp2(std::ceil(octaves * kGlyphSizesAnOctave - 0.01f) / kGlyphSizesAnOctave);
}

struct GlyphPlace {
  Transform toPixels;
  int phase = 0;
};

/// The label moves by whole pixels, so that each glyph keeps its phase and its distance to its neighbours.
GlyphPlace placeOnPixels(Vec2 label, Vec2 pen) {
  const float x = std::floor(pen.x);
  // The whole part of `pen.x` moves the quad, and the fraction that is left picks the variant of
  // the letter. Vertically there are no variants, so `pen.y` is simply rounded.
  const int phase = static_cast<int>((pen.x - x) * TextureStore::kPhases);
  return {{.origin = {nearestWhole(label.x) + x, nearestWhole(label.y) + nearestWhole(pen.y)}}, phase};
}

Rect intersection(const Rect& a, const Rect& b) {
  const Vec2 corner{std::max(a.x, b.x), std::max(a.y, b.y)};
  // Rectangles that do not meet give a size of zero, not a negative one.
  return Rect::at(corner, {std::max(0.0f, std::min(a.right(), b.right()) - corner.x),
                           std::max(0.0f, std::min(a.top(), b.top()) - corner.y)});
}

Rect onWholePixels(const Rect& rect) {
  const Vec2 corner{std::round(rect.x), std::round(rect.y)};
  // Rounds the edges, not the size, so that neighbours sharing an edge still meet: from 0.4 to 1.6
  // becomes 0 to 2, though the width of 1.2 alone would round to 1.
  return Rect::at(corner, {std::round(rect.right()) - corner.x, std::round(rect.top()) - corner.y});
}

void clearTo(Color color) {
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

GlesRenderer::GlesRenderer()
    : store_(std::make_unique<TextureStore>()), batch_(std::make_unique<QuadBatch>()) {
  std::array<GLint, 4> surface{};
  glGetIntegerv(GL_VIEWPORT, surface.data());
  viewport_ = {surface[0], surface[1], surface[2], surface[3]};
  glDisable(GL_DITHER);
}

GlesRenderer::~GlesRenderer() = default;

Image GlesRenderer::readPixels(PixelRect area) const {
  Image image(area.width, area.height);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, 0));
  // GL delivers the bottom row first, while an image starts at the top. Swapping rows up to half
  // the height is enough; the middle row of an odd height stays where it is.
  for (int y = 0; y < area.height / 2; ++y) {
    std::swap_ranges(&image.at(0, y), &image.at(0, y) + area.width, &image.at(0, area.height - 1 - y));
  }
  return image;
}

int GlesRenderer::drawCalls() const {
  return batch_->drawCalls();
}

void GlesRenderer::beginFrame(Size visible) {
  const Size pixels{viewport_.width, viewport_.height};
  const Vec2 scale{pixels.width / visible.width, pixels.height / visible.height};
  // What the store holds was chosen for the old scale. At 720 pixels for 480 points the vertical
  // scale is 1.5, which asks for the copies with two pixels a point.
  if (scale != pixelsPerPoint_) store_->clear(scale.y > 1 ? 2 : 1);
  pixelsPerPoint_ = scale;
  store_->finishPreloading();

  glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
  clips_ = {Rect::at({}, pixels)};
  // With a single clip this turns the scissor off, so the clear that follows also blackens the
  // bars around the viewport.
  applyClip();
  clearTo(kBlack);
  batch_->begin(pixels);
}

void GlesRenderer::endFrame() {
  batch_->flush();
}

void GlesRenderer::fillRect(const Transform& toWorld, const Rect& rect, Color color) {
  const Transform transform = toPixels(toWorld);
  if (color.a == 0 || !isInView(transform, rect)) return;
  const Rect shown = intersection(onWholePixels(transform.enclose(rect)), clips_.back());
  // An opaque fill of the whole viewport hides all that came before, so a clear can replace it.
  // Not so within a mask, because a clear ignores the stencil test.
  if (color.a == 255 && shown == clips_.front() && isUpright(transform) && masks_.empty())
    return clear(color);
  const bool isLarge = shown.width * shown.height >= kPlainFillFromPixels;
  // Other fills sample a white texel, and the store is told the batch's present page so that the
  // fill can join the quads already waiting. A fill of 16384 pixels or more outside masks goes
  // without a page.
  Page* page = isLarge && masks_.empty() ? nullptr : store_->pageWithWhite(batch_->page());
  batch_->add({page}, transform, rect, Rect::at(TextureStore::kWhiteTexel, {}), color);
}

void GlesRenderer::drawPicture(const Transform& toWorld, const Rect& rect, Texture& texture,
                               const Rect& source, Color tint) {
  const Transform transform = toPixels(toWorld);
  if (tint.a == 0 || !isInView(transform, rect)) return;
  // The plain copy also serves a shrunken picture, which would sparkle if it skipped texels.
  const float scale = largerScale(transform);
  const auto& picture = store_->picture(texture, scale > kDenseFromPixelsPerPoint ? store_->density() : 1);
  if (!picture.page) return;

  const float density = picture.texelsPerPoint;
  Rect quad = rect;
  Rect part = source;
  if (!isUpright(transform))
    softenEdges(quad, part, texture.size(), (TextureStore::kPictureBorder - 0.5f) / density);
  const Rect texels =
      Rect::at(picture.corner + part.origin() * density, {part.width * density, part.height * density});
  // `scale` counts pixels, so the limit is multiplied by the pixels per point: at 2 pixels a
  // point, sharpness begins at a scale of 6, which is three times the sprite's size in the world.
  const bool looksSharp = !texture.isSmooth() && scale >= kSharpFromScale * pixelsPerPoint_.y;
  // Filtering that changes nothing is still dear in software; but on a shared page, a switch costs a draw
  // call.
  const bool skipsFilter = picture.hasOwnPage && isUpright(transform) && rect.size() == source.size() &&
                           keepsTexelSize(transform, density);
  batch_->add({picture.page, !looksSharp && !skipsFilter}, alignedToPixels(transform, density), quad, texels,
              tint);
}

void GlesRenderer::drawGlyph(const Transform& toWorld, Vec2 pen, const Glyph& glyph, Color color) {
  const Transform transform = toPixels(toWorld * Transform{.origin = pen});
  // The letter's real box is known only once the store has been asked, so a generous square around
  // the pen stands in for it.
  if (color.a == 0 || !isInView(transform, Rect::around({}, {3 * glyph.size, 3 * glyph.size}))) return;
  // A 20 point glyph at 2 pixels a point and a scale of 1.2 is made at 40 * 1.41, about 57 pixels,
  // and `scaled` then shrinks it to the 48 that are wanted. Above 256 pixels it is stretched
  // instead.
  const float pixelSize =
      std::min(glyph.size * pixelsPerPoint_.y * steppedScale(largerScale(toWorld)), kMaxGlyphPixels);
  const float pointsPerTexel = glyph.size / pixelSize;
  const Transform scaled{transform.xAxis * pointsPerTexel, transform.yAxis * pointsPerTexel,
                         transform.origin};
  // Snapping to pixels is only right where one texel of the letter covers one pixel; a turned,
  // mirrored or unevenly scaled label keeps its exact place.
  const bool matchesPixels =
      isUpright(toWorld) && isNear(toWorld.xAxis.x, toWorld.yAxis.y) && isNear(scaled.yAxis.y, 1);
  const GlyphPlace place =
      matchesPixels ? placeOnPixels(toPixels(toWorld).origin, transform.turn(pen)) : GlyphPlace{scaled};
  const auto& letter = store_->letter(*glyph.typeface, glyph.index, pixelSize, place.phase);
  if (letter.page) batch_->add({letter.page}, place.toPixels, letter.box, letter.texels, color);
}

void GlesRenderer::pushClip(const Rect& world) {
  // The quads still waiting belong to the old clip and must be sent before the scissor moves.
  batch_->flush();
  // Cut down to the clip around it, so a nested clip never shows more than its parent, and testing
  // the innermost one is enough in `isInView`.
  clips_.push_back(intersection(onWholePixels(toPixels({}).enclose(world)), clips_.back()));
  applyClip();
}

void GlesRenderer::popClip() {
  batch_->flush();
  // Must match a `pushClip`: the viewport's own clip has to stay at the bottom, as draws read the
  // last entry.
  clips_.pop_back();
  applyClip();
}

void GlesRenderer::pushMask(float threshold) {
  batch_->setAlphaThreshold(threshold);
  const GLuint bit = 1U << masks_.size();
  masks_.push_back(false);
  glEnable(GL_STENCIL_TEST);
  // Limits the clear and the writes below to this mask's bit, so the masks around it survive. The
  // third nested mask, for instance, uses bit value 4.
  glStencilMask(bit);
  glClear(GL_STENCIL_BUFFER_BIT);
  // Every fragment fails the test and so leaves no colour, but failing is what writes the bit.
  // Outer masks are not heeded here; `testMasks` combines them afterwards.
  glStencilFunc(GL_NEVER, static_cast<GLint>(bit), bit);
  glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
}

void GlesRenderer::applyMask(bool inverted) {
  batch_->setAlphaThreshold({});
  masks_.back() = inverted;
  testMasks();
}

void GlesRenderer::popMask() {
  // Waiting quads must still be tested against the mask that is about to go.
  batch_->flush();
  masks_.pop_back();
  testMasks();
}

void GlesRenderer::preload(Texture& texture) {
  store_->preload(texture);
}

void GlesRenderer::reclaimMemory() {
  store_->reclaim();
}

std::vector<Renderer::Failure> GlesRenderer::takeFailures() {
  return store_->takeFailures();
}

Transform GlesRenderer::toPixels(const Transform& toWorld) const {
  return Transform{{pixelsPerPoint_.x, 0}, {0, pixelsPerPoint_.y}, {}} * toWorld;
}

bool GlesRenderer::isInView(const Transform& toPixels, const Rect& rect) const {
  const Rect box = toPixels.enclose(rect);
  return box.width > 0 && box.height > 0 && box.overlaps(clips_.back());
}

void GlesRenderer::clear(Color color) {
  // Reached only when the current clip equals the whole viewport, so the scissor box is already
  // right and merely needs turning on.
  batch_->discard();
  // A clear pays no heed to the viewport, and would paint over the bars.
  glEnable(GL_SCISSOR_TEST);
  clearTo(color);
  applyClip();
}

void GlesRenderer::applyClip() {
  const Rect& clip = clips_.back();
  // Clips count from the viewport's corner and the scissor from the surface's, hence the offset.
  // Clips lie on whole pixels, so the casts lose nothing.
  glScissor(viewport_.x + static_cast<GLint>(clip.x), viewport_.y + static_cast<GLint>(clip.y),
            static_cast<GLsizei>(clip.width), static_cast<GLsizei>(clip.height));
  (clips_.size() > 1 ? glEnable : glDisable)(GL_SCISSOR_TEST);
}

void GlesRenderer::testMasks() {
  if (masks_.empty()) return glDisable(GL_STENCIL_TEST);
  GLint wanted = 0;
  // With a plain mask and an inverted one inside it, `wanted` is 1 and the compared bits are 3:
  // pixels pass where the first bit is set and the second is clear.
  for (std::size_t i = 0; i < masks_.size(); ++i) wanted |= masks_[i] ? 0 : 1 << i;
  glStencilFunc(GL_EQUAL, wanted, (1U << masks_.size()) - 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine
