#pragma once

#include <string_view>

#include "game/Prelude.h"

namespace game {

/// A colour layer that serves as a bar, or as a card whose contents fade with it.
class MyLayerColor : public ColorLayer {
 public:
  static constexpr std::string_view WIDTH = "width";
  static constexpr std::string_view POSITION_X = "position_x";

  static MyLayerColor* create(Color color, Size size) { return make<MyLayerColor>(color, size); }
  /// A dark sheet over the whole screen. While it is visible, nothing beneath it can be touched.
  static MyLayerColor* createShade();
  using ColorLayer::ColorLayer;

  /// Sets the property that `key` names, for a `tween`; other keys are ignored.
  void updateTweenAction(float value, std::string_view key);

  /// Whether the children take the layer's opacity every frame.
  void setNeedSyncChildOpacity(bool syncs);
  void safeScheduleUpdate() { setUpdating(true); }
  void forceSyncChildOpacityOnce();
  void update(float dt) override;

 private:
  bool syncsChildOpacity_ = false;
};

}  // namespace game
