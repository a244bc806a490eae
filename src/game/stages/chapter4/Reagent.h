#pragma once

#include "game/stages/common/TrapStageLayer.h"

namespace game {

/// A flask that a finger can drag into another to mix the two. Its `isTriggered` says that it has been poured
/// away.
class Reagent : public GameObject {
 public:
  enum class Kind { Red = 100, Green, Blue, Yellow, Magenta, Orange, Rainbow };

  static Reagent* create(TrapStageLayer& stage, Kind kind) { return make<Reagent>(stage, kind); }
  Reagent(TrapStageLayer& stage, Kind kind) : stage_(stage) { setStageTag(static_cast<int>(kind)); }
  bool init() override;

  Kind kind() const { return static_cast<Kind>(stageTag()); }
  /// Gives it its body where it stands, and lets it be dragged about inside `room`.
  void comeLoose(Rect room);

 private:
  void applyDrag(Rect room);
  void setHeld(bool held);
  bool isPrimary() const { return kind() <= Kind::Blue; }
  void meet(Reagent& other);
  void pourInto(Reagent& other, Kind mix);
  void showColor();

  TrapStageLayer& stage_;
};

}  // namespace game
