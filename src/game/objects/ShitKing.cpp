/*
 * Assembles a figure from a body picture, a looping smoke child and a face that is made on the
 * first setEmoji. The walk runs on the figure itself and the smoke on its own node, so changing
 * one leaves the other going.
 */
#include "game/objects/ShitKing.h"

namespace game {
namespace {

constexpr std::string_view kStandingPicture = "ShitKing.png";

std::string_view emojiPicture(ShitKing::EmojiType type) {
  if (type == ShitKing::EmojiType::Cute) return "ShitKing_emoji_cute.png";
  // Whatever is neither Cute nor Smile gets the normal face.
  return type == ShitKing::EmojiType::Smile ? "ShitKing_emoji_smile.png" : "ShitKing_emoji_normal.png";
}

}  // namespace

bool ShitKing::init() {
  setPicture(kStandingPicture);
  initSmoke();
  initActions();
  return true;
}

void ShitKing::initSmoke() {
  smoke_ = GameObject::create("ShitKing_smoke_1.png", this, 3);
  smoke_->setPosition({18, 70});
  smoke_->run(loopAnimation(numbered("ShitKing_smoke_%d.png", 1, 7), 0.15f));
}

void ShitKing::initActions() {
  walkAction_ = loopAnimation(numbered("ShitKing_walk_%d.png", 1, 4), 0.15f);
}

void ShitKing::setEmoji(EmojiType type) {
  // An existing face just changes its picture and keeps its place.
  if (emoji_) return emoji_->mySetSpriteFrame(emojiPicture(type));
  emoji_ = GameObject::create(emojiPicture(type), this, 2);
  emoji_->setPosition(getCenter());
}

void ShitKing::setFaceAndSmokeVisible(bool visible) {
  smoke_->setVisible(visible);
  // There is no face until setEmoji has been called.
  if (emoji_) emoji_->setVisible(visible);
}

void ShitKing::runWalkAction() {
  // A repeated call restarts the walk instead of running it twice.
  stopAllActions();
  run(walkAction_);
}

void ShitKing::stopWalkAction() {
  stop(walkAction_);
  // The stopped loop would leave him in the middle of a stride.
  setPicture(kStandingPicture);
}

// Unlike stopWalkAction, this ends his other actions too and brings back a hidden face and smoke.
void ShitKing::runIdleAction() {
  stopAllActions();
  setPicture(kStandingPicture);
  setFaceAndSmokeVisible(true);
}

}  // namespace game
