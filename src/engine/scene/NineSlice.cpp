/*
 * Draws a picture as three rows of three pieces: corners keep their size while there is room,
 * edges stretch along one axis and the middle along both. For each axis, cut yields matching edges
 * in the picture and in the node, and draw pairs them piece by piece.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

/// The four edges of three slices along one axis, in the picture and in the node.
struct Cuts {
  std::array<float, 4> source;
  std::array<float, 4> target;
};

/// Caps that do not fit into `length` shrink until they meet. The middle is kept on the picture.
Cuts cut(float pictureLength, float middleStart, float middleLength, float length) {
  // Together with the next line this leaves the middle at least one unit of the picture.
  const float start = std::clamp(middleStart, 0.0f, pictureLength - 1);
  const float end = std::min(std::max(middleStart + middleLength, start + 1), pictureLength);
  const float caps = start + pictureLength - end;
  // Take a picture of 30 with its middle from 10 to 20. A length of 100 is cut at 10 and 90; a
  // length of 10 halves the caps, which meet at 5 and leave the middle empty.
  const float shrink = caps > length ? length / caps : 1;
  const float targetStart = start * shrink;
  const float targetEnd = caps > length ? targetStart : length - (pictureLength - end);
  return {{0, start, end, pictureLength}, {0, targetStart, targetEnd, length}};
}

Rect middleThird(Size size) {
  return {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
}

}  // namespace

NineSlice* NineSlice::create(std::string_view file, Rect capInsets) {
  auto* slice = make<NineSlice>();
  slice->setCapInsets(capInsets);
  return slice->setPicture(file) ? slice : nullptr;
}

bool NineSlice::setPicture(std::string_view file) {
  Frame frame = assets().picture(file);
  if (!frame) return false;
  frame_ = std::move(frame);
  setSize(pictureSize());
  return true;
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld) {
  if (!frame_ || width() <= 0 || height() <= 0) return;
  const Rect middle = capInsets_ == Rect{} ? middleThird(pictureSize()) : capInsets_;
  const auto [u, x] = cut(pictureSize().width, middle.x, middle.width, width());
  const auto [v, y] = cut(pictureSize().height, middle.y, middle.height, height());
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // The cuts count down from the top but the node's y goes up: at height 100, a top row of 10
      // starts at 90.
      const Rect target{x[column], height() - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]};
      const Rect source{u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]};
      renderer.drawPicture(toWorld, target, *frame_.texture, source, drawColor());
    }
  }
}

}  // namespace engine
