#pragma once

#include "engine/scene/NineSlice.h"
#include "game/Prelude.h"
#include "game/util/CooBase.h"

namespace game {

/// A nine-slice picture that can be placed by its edges and corners.
class MyScale9Sprite : public NineSlice, public CooBase {
 public:
  /// Null if the picture does not load.
  static MyScale9Sprite* create(std::string_view file, Rect capInsets = {});

  Vec2 getOrigin() const override { return position() - size().middle(); }
  Size getSize() const override { return size(); }
  void mySetPosition(Vec2 position) override { setPosition(position); }
};

}  // namespace game
