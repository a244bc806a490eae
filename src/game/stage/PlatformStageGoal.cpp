// The usual end of a platform stage: the hero reaches the king, and the king has had it.

#include "game/overlays/OptionLayer.h"
#include "game/services/AudioManager.h"
#include "game/services/LocalizeManager.h"
#include "game/stage/PlatformStageLayer.h"
#include "game/widgets/TalkBox.h"

namespace game {
namespace {

constexpr int kWinLines = 3;
/// Between the hero's bubble over a high goal and the option bar's button above it.
constexpr float kBarGap = 4;

}  // namespace

PerLaunch<int> PlatformStageLayer::s_winTalkBoxTextIndex;

void PlatformStageLayer::addStandardFinalShitKingT(float x, float y) {
  shitKing_ = ShitKing::create();
  shitKing_->setLeftBottomPostion(tiles(x, y));
  shitKing_->createBox2dObjectWithPolyShape(getWorld(), {shitKing_->width() + 40, shitKing_->height()});
  shitKing_->setBodyType(BodyType::Dynamic);
  shitKing_->setEmoji(ShitKing::EmojiType::Smile);
  map_->addChild(shitKing_, 10);
  shitKing_->onPlayerBeginContact = [this](const Contact& contact) {
    shitKingWithPlayerBeginContact(contact);
  };
  shitKing_->onPlayerPreSolve = [](const Contact& contact) { contact.disable(); };
}

void PlatformStageLayer::shitKingWithPlayerBeginContact(const Contact& /*contact*/) {
  // A dead hero strikes no blow, and one who drops through the king and touches him again strikes no second.
  if (player_->isDead || std::exchange(goalReached_, true)) return;
  freezePlayer();
  player_->setScaleX(player_->x() < shitKing_->x() ? 1 : -1);
  const auto pose = [this](std::string_view picture) {
    return call([this, picture] {
      if (player_->isDead) return;
      player_->stop(player_->getJumpAction());
      player_->setPicture(picture);
    });
  };
  run(sequence(delay(0.4f), sound("Audio_yell_1.mp3"), pose("Player_attack_1.png"), delay(0.4f),
               sound("Audio_sting.mp3"), call([this] { shitKing_->setEmoji(ShitKing::EmojiType::Cute); }),
               pose("Player_attack_2.png"), delay(1), pose("Player_idle.png"),
               call([this] { shitKingFall(); })));
}

void PlatformStageLayer::freezePlayer() {
  player_->setSpeedX(0);
  player_->stopAllActions();
  if (player_->state == Creature::State::Air) {
    player_->run(player_->getJumpAction());
  } else {
    player_->setPicture("Player_idle.png");
  }
  player_->isFrozen = true;
}

void PlatformStageLayer::shitKingFall() {
  playEffect("Audio_hero_dual_death.mp3");
  shitKing_->setFaceAndSmokeVisible(false);
  shitKing_->setPicture("ShitKing_fall_1.png");
  shitKing_->setZ(player_->z() + 1);
  shitKing_->run(sequence(delay(0.85f), call([this] { showWinTalkBox(); }),
                          showPicture("ShitKing_fall_2.png"), delay(0.8f), call([this] { gotoWin(1); })));
}

std::string PlatformStageLayer::getWinTalkBoxContent() const {
  return localized("WIN_%d", *s_winTalkBoxTextIndex + 1);
}

void PlatformStageLayer::showWinTalkBox() {
  if (!needShowWinTalkBox()) return;
  const bool facesRight = player_->scaleX() > 0;
  const std::string line = getWinTalkBoxContent();
  TalkBox* bubble = facesRight ? TalkBox::createLeft(line) : TalkBox::createRight(line);
  bubble->setPosition(player_->position() + Vec2{facesRight ? 20 : -20, 18});
  map_->addChild(bubble, 9999);
  // Over a high goal the bar's buttons are in the way; in 3-1 so is the hint button that held back the laser,
  // wherever the player left it. The king lies on the side the hero faces.
  getOptionLayer()->makeWayFor(bubble, player_->box(), kBarGap);
  *s_winTalkBoxTextIndex = (*s_winTalkBoxTextIndex + 1) % kWinLines;
}

}  // namespace game
