/*
 * Holds what the mini-games share: the start of a round, the test for an undecided game, and the
 * loss, which shows a mark and tells the host.
 */
#include "game/overlays/HintGame.h"

#include "game/objects/GameObject.h"
#include "game/overlays/PromptLayer.h"
#include "game/services/AchievementManager.h"
#include "game/services/AudioManager.h"

namespace game {

void HintGame::begin() {
  if (errorMark_) errorMark_->setVisible(false);
  beginRound();
}

bool HintGame::isLive() const {
  return host_.isShowing() && !host_.hasFailed() && !host_.hasWon();
}

GameObject* HintGame::addPicture(std::string_view file, Vec2 position, int z) {
  auto* picture = GameObject::create(file, this, z);
  picture->setPosition(position);
  return picture;
}

void HintGame::reportAchievement(std::string_view id) const {
  AchievementManager::reportAchivement(id, host_.parent());
}

void HintGame::failWithMark(Node* parent, Vec2 position) {
  // The mark is made once and stays with its first parent, so a game must pass the same parent
  // every time.
  if (!errorMark_) errorMark_ = GameObject::create("PromptLayer_error.png", parent, 10);
  errorMark_->setPosition(position);
  errorMark_->setVisible(true);
  errorMark_->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 0.8f)));
  host_.failed();
  playEffect("Audio_error.mp3");
}

}  // namespace game
