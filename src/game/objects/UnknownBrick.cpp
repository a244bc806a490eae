/*
 * Runs a brick through its knocks: each one counts down, bumps the brick and reports through
 * callbacks, and the last swaps the picture for the used one.
 */
#include "game/objects/UnknownBrick.h"

#include "game/objects/Brick.h"
#include "game/services/AudioManager.h"
#include "game/util/Hook.h"
#include "game/widgets/MyLabelTTF.h"

namespace game {
namespace {

constexpr std::string_view kFreshPicture = "BrickUnknown_frame.png";

}  // namespace

bool UnknownBrick::init() {
  setType(ObjectType::UnknownBrick);
  if (!initWithFile(kFreshPicture)) return false;
  inner_ = GameObject::create("BrickUnknown_inner.png", this, 1);
  inner_->setPosition(getCenter());
  AudioManager::getSharedInstance()->preloadEffect("Audio_gold.mp3");
  return true;
}

void UnknownBrick::shakeIfNeeded() {
  if (isUsedUp) return callHook(onSolidKnock);
  // The count is compared before it drops: 3 becomes 2 and the brick stays usable, while 1 becomes
  // 0 and it is used up. The flag is set before the bump, so a hit during the last bump already
  // counts as solid.
  isUsedUp = knockCount-- == 1;
  playEffect("Audio_gold.mp3");
  run(sequence(call([this] { callHook(onKnock); }), brickBump(position(), upsideDown_ ? -10 : 10),
               call([this] { onKnockEnd(); })));
  if (needShowGold_) popGold();
}

void UnknownBrick::onKnockEnd() {
  // Only now, after the bump, does the look change, although the flag was set when the knock
  // began.
  if (knockCount == 0) {
    showUsed();
    callHook(onUsedUp);
    showCaption();
  }
  callHook(onCountChanged, knockCount);
}

void UnknownBrick::forceSolid() {
  isUsedUp = true;
  showUsed();
  showCaption();
}

void UnknownBrick::reset() {
  knockCount = 1;
  isUsedUp = false;
  inner_->setVisible(true);
  setPicture(kFreshPicture);
}

void UnknownBrick::popGold() {
  auto* gold = Sprite::create("Gold.png");
  gold->setPosition({24, 72});
  addChild(gold);
  gold->run(sequence(moveBy(0.2f, {0, 60}), removeSelf()));
}

void UnknownBrick::showUsed() {
  inner_->setVisible(false);
  initWithFile(usedFrameName);
}

void UnknownBrick::showCaption() {
  if (labelText.empty()) return;
  // The label is made on first need and reused afterwards.
  if (!label_) {
    label_ = addLabel(this, "", "", 24, getCenter());
  }
  label_->setText(labelText);
}

}  // namespace game
