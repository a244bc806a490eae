/*
 * Runs a plank that grows and topples at the press of one button. Touches only record a state, and
 * the update of each frame acts on it: held grows the plank, released turns it over once. When the
 * turn ends the hero walks right, with a board under him only if the plank was not too short. On
 * arrival the length and the plank are reset, and the next press builds a new one.
 */
#include "game/stages/common/HammerBridge.h"

#include "game/stages/common/Bridge.h"
#include "game/widgets/ButtonStyles.h"

namespace game {
namespace {

constexpr float kGrowthPerFrame = 6;
constexpr float kUpright = -90;
constexpr float kFlat = 0;
constexpr float kHanging = 90;

}  // namespace

HammerBridge::HammerBridge(TrapStageLayer& stage, Plan plan, Gap gap)
    : stage_(stage),
      plan_(plan),
      gap_(gap),
      hammerBtn_(addActionButton(&stage, "Thumb_dpad_hammer.png", 105)) {
  stage.setPadAvailable(false);
  hammerBtn_->setTouchHandler([this](Button*, TouchPhase phase) { touchHammerButton(phase); });
}

void HammerBridge::touchHammerButton(TouchPhase phase) {
  // The button is hidden from the topple until the next arrival, and touches in between must not
  // change the state.
  if (!hammerBtn_->isVisible() || phase == TouchPhase::Moved) return;
  hammer_ = phase == TouchPhase::Began ? Hammer::Held : Hammer::Released;
}

void HammerBridge::updateHammer() {
  if (hammer_ == Hammer::Held) {
    grow();
  } else if (hammer_ == Hammer::Released) {
    hammer_ = Hammer::Idle;
    // A tap within one frame grows nothing, and must not cost the hero his only button.
    if (bridge_) bridgeRotate();
  }
}

void HammerBridge::grow() {
  if (!bridge_) {
    bridge_ = makeBridge(length_);
    bridge_->setPosition({tiles(gap_.edgeColumn), plan_.deckY - bridge_->height() / 2});
    bridge_->setRotation(kUpright);
    stage_.getMap()->addChild(bridge_, 32);
  }
  length_ += kGrowthPerFrame;
  // With a longest of 300, the length climbs by 6 a frame to 300 and then begins again at 30.
  if (length_ > plan_.longest) length_ = kShortest;
  setBridgeLength(bridge_, length_);
}

void HammerBridge::bridgeRotate() {
  hammerBtn_->setVisible(false);
  playEffect("Audio_gear.mp3");
  // This one is never cleared, while `tooShort_` is worked out afresh for each gap. A plank that
  // is too long still lies flat and carries the hero.
  if (span() > gap_.maximum) tooLong_ = true;
  tooShort_ = span() < gap_.minimum;
  currentBoard_ = nullptr;
  bridge_->run(sequence(rotateTo(0.8f, tooShort_ ? kHanging : kFlat), call([this] {
                          if (!tooShort_) addBoard();
                          stage_.hero()->directionInput = eDirection::Right;
                        })));
}

void HammerBridge::addBoard() {
  currentBoard_ =
      stage_.addWall({bridge_->x() - kBridgeFoot, plan_.deckY - kTileSize, length_, kTileSize}, Shape::Edges);
  currentBoard_->notStandable = plan_.notStandable;
}

void HammerBridge::setArrviedState(Gap next) {
  stage_.hero()->directionInput = eDirection::None;
  hammerBtn_->setVisible(true);
  gap_ = next;
  length_ = kShortest;
  // Null tells `grow` to make a new plank.
  bridge_ = nullptr;
}

void HammerBridge::collapse(Action turn) {
  if (bridge_) bridge_->run(std::move(turn));
  stage_.remove(currentBoard_);
}

float HammerBridge::span() const {
  return length_ - kBridgeFoot;
}

}  // namespace game
