#pragma once

#include <optional>

#include "game/overlays/DPadDelegate.h"
#include "game/widgets/MyButton.h"

namespace game {

/// The pad of the platform stages. Touches on the left half of the screen steer and those on the right half
/// press the function buttons; the arrow keys, Space and Shift do the same. Stages may move the buttons and
/// change their pictures. A function button reports its tag, as an `eFuncType`.
class DPadLayer : public Layer {
 public:
  static DPadLayer* create() { return make<DPadLayer>(); }
  bool init() override;

  /// Disabling reports that the arrows and the jump button are released.
  void setEnable(bool enabled, bool resetLook = true);
  bool isEnabled() const { return enabled_; }

  /// The left arrow, the right arrow and the jump button.
  MyButton* getBtnDir1() const { return btnDir1_; }
  MyButton* getBtnDir2() const { return btnDir2_; }
  MyButton* getBtnFunc1() const { return btnFunc1_; }
  /// The fire button; null until it is added.
  MyButton* getBtnFunc2() const { return btnFunc2_; }

  void addBtnFunc2(eFuncType type = eFuncType::Fire);
  void removeBtnFunc2();
  /// Gives the jump button another function and picture. It then takes only touches that begin on it.
  void changeFunc1(eFuncType type, std::string_view picture);
  eFuncType getFunc1Type() const;
  /// Where the centre of `button` goes to stand left of the jump button, in the pad's (the screen's) space.
  Vec2 placeBesideFunc1(const Node* button) const;

  void restoreFunc1Position();
  void restoreDir1Position();
  void restoreDir2Position();
  /// Swaps the arrows' places, also under a finger that is resting on one.
  void exchangeDir();

  /// Not owned: it must outlive the pad's time in the scene.
  DPadDelegate* delegate = nullptr;

 private:
  enum class Press { Beginning, Moving };

  MyButton* addButton(std::string_view picture);
  void initTouchListener();
  bool isLive() const { return enabled_ && delegate; }
  void touchAt(Vec2 point, Press press);
  void updateDirection(Vec2 point, Press press);
  void updateFunction(Vec2 point, Press press);
  MyButton* functionButtonAt(Vec2 point) const;
  MyButton* functionButtonFor(Key key) const;
  void releaseDirection();
  void releaseFunctions();
  void keyPressed(Key key);
  void keyReleased(Key key);
  void arrowKeyReleased(MyButton* otherArrow, bool otherKeyHeld);

  Ref<MyButton> btnDir1_;
  Ref<MyButton> btnDir2_;
  Ref<MyButton> btnFunc1_;
  Ref<MyButton> btnFunc2_;
  TouchListener* listner_ = nullptr;
  std::optional<Vec2> steeringPoint_;
  bool enabled_ = true;
  bool leftKeyHeld_ = false;
  bool rightKeyHeld_ = false;
};

}  // namespace game
