// Stage 4-2: the corridor beyond the river, and the two ways to the king.

#include "game/stages/chapter4/Stage4_2.h"
#include "game/util/MiscUtil.h"

namespace game {
namespace {

constexpr float kFloorY = 192;
constexpr float kPipeRaisedY = 312;
constexpr float kCopycatSpeed = -3;
/// A hero who starts to the right of this starts on the tower.
constexpr float kPastTheCorridor = 1872;
/// The place in the row of slimes that is left empty, under the king.
constexpr int kKingsPlace = 5;

std::string anyLine(std::string_view keyPattern, int count) {
  return localized(keyPattern, MiscUtil::getRandom(1, count));
}

}  // namespace

// The corridor.

/// It goes wild behind a hero who turns back.
void Stage4_2Layer::addBobbingPipe() {
  pipe_ = addProp("Pipe_312.png", {1248, kPipeRaisedY}, -1);
  pipe_->setScaleY(-1);
  giveBody(pipe_, {.type = BodyType::Kinematic, .nodeDriven = true});
  // Solid only to the side of a hero whose attempt is still running. The begin callback below
  // fires for a disabled contact too, so a pipe that comes down on his head kills him without
  // pressing on him.
  pipe_->onObjectPreSolve = [this](Sprite* other, const Contact& contact) {
    if (!isHero(other) || !contact.isFromSide() || hasEnded()) contact.disable();
  };
  pipe_->onPlayerBeginContact = [this](const Contact& contact) {
    if (contact.isFromBelow()) gotoFail(Cry::Yes, Boo::Yes);
  };
  const Vec2 up = pipe_->position();
  // Only the difference counts: 192 - 312 takes the pipe down by 120, whichever point of it
  // position() is. A slow round lasts 4.6 seconds, a fast one 0.3.
  const Vec2 down = up + Vec2{0, kFloorY - kPipeRaisedY};
  pipeSlowAction_ = forever(sequence(moveTo(0.5f, down), delay(1.8f), moveTo(0.5f, up), delay(1.8f)));
  pipeFastAction_ = forever(sequence(moveTo(0.15f, down), moveTo(0.15f, up)));
  pipe_->run(pipeSlowAction_);
  addTrigger(tiles(57, 8, 1, 20), [this] { pipeReacts_ = true; });
}

void Stage4_2Layer::addCopycatSlime() {
  // slimeSync_ stays null for him. The trigger that sets syncActive_ is not made either, so
  // updateStage never calls updateCopycatSlime without a slime.
  if (hero()->x() >= kPastTheCorridor) return;
  slimeSync_ = addSlime({1680, kFloorY});
  makeDeadly(slimeSync_, [this] { slimeSync_->setPicture("Slime_laugh.png"); });
  addTrigger(tiles(66, 8, 1, 20), [this] {
    slimeSync_->setNeedToUpdateSpeedX(kCopycatSpeed);
    syncActive_ = true;
    slimeSync_->setPicture("Slime_laugh.png");
    hero()->onJump = [this] {
      if (slimeSync_->canJump()) slimeSync_->setSpeedY(32);
    };
  });
}

/// It waits for a hero who is above it to come down.
void Stage4_2Layer::updateCopycatSlime() {
  // With the slime on the floor at 192, it stands still while the hero's feet are above 240 and
  // walks left otherwise.
  slimeSync_->setNeedToUpdateSpeedX(hero()->getMinY() > slimeSync_->getMinY() + 48 ? 0 : kCopycatSpeed);
}

// The king's guard, which jumps only while the hero is looking.

void Stage4_2Layer::addEndSlimes() {
  // The places are 48 apart from x 1992, so the empty one is at 2232, the x of lastBrick_.
  for (int place = 0; place <= 8; ++place) {
    if (place != kKingsPlace) addEndSlime(place);
  }
  endSlimesReact_ = hero()->x() > kPastTheCorridor;
  addTrigger(tiles(78, 0, 2, 20), [this] { endSlimesReact_ = true; });
  endSlimesAction_ =
      forever(sequence(everyOtherEndSlimeJumps(0), delay(0.8f), everyOtherEndSlimeJumps(1), delay(0.8f)));
  run(endSlimesAction_);
}

void Stage4_2Layer::addEndSlime(int place) {
  Slime* slime = addSlime({1992 + 48 * place, kFloorY});
  slime->createBox2dObjectWithPolyShape(getWorld(), {45, slime->height()});
  slime->setPicture("Slime_laugh.png");
  slime->notStandable = true;
  slime->laughFrameName = "Slime_pray_laugh.png";
  // Asked when something meets the slime, not now: lastBrick_ is set later, by addKing, and
  // bridge_ is empty until the gear is taken.
  letThrough(slime, [this](Sprite* other) {
    return other == lastBrick_ || (bridge_ && other == bridge_->getCurrentBoard()) ||
           other == getShitKing() || typeOf(other) == ObjectType::Slime;
  });
  onHeroTouch(slime, [this, slime, place] { endSlimeCaughtHero(slime, place); });
  endSlimes_.push_back(slime);
}

void Stage4_2Layer::endSlimeCaughtHero(Slime* slime, int place) {
  // Several slimes may touch him and each of them laughs, but the rest is skipped once the attempt
  // has ended.
  slime->laugh();
  if (hasEnded()) return;
  calmEndSlimes();
  if (place < kKingsPlace) {
    getShitKing()->setEmoji(ShitKing::EmojiType::Cute);
    showKingDialog(anyLine("STAGE_4_2_KING_%d", 3));
  } else {
    showKingDialog(anyLine("STAGE_4_2_KING_END_%d", 2));
  }
  killHero();
}

Action Stage4_2Layer::everyOtherEndSlimeJumps(std::size_t first) {
  return call([this, first] {
    // Counts slimes, not places, so the gap shifts the pattern: a first of 0 takes indices 0, 2, 4
    // and 6, which are places 0, 2, 4 and 7.
    for (std::size_t i = first; i < endSlimes_.size(); i += 2) {
      if (endSlimes_[i]->canJump()) endSlimes_[i]->jump();
    }
  });
}

void Stage4_2Layer::calmEndSlimes() {
  // Cleared as well, or the hero's next turn to the right would set them jumping again.
  endSlimesReact_ = false;
  stop(endSlimesAction_);
}

// The high road, on which the king cannot be caught.

void Stage4_2Layer::addGear() {
  GameObject* gear = addPropAround("Gear.png", {1968, 360});
  giveBody(gear, {.size = {gear->width() - 4, gear->height()}, .sensor = true});
  onFirstHeroTouch(gear, [this, gear] {
    playEffect("Audio_gear.mp3");
    intoBridgeMode();
    remove(gear);
  });
}

void Stage4_2Layer::intoBridgeMode() {
  bridge_.emplace(*this, HammerBridge::Plan{.deckY = 336, .longest = 288, .notStandable = true},
                  HammerBridge::Gap{83, 240, 288});
  // The bridge is there either way; taking the gear while facing left also sets isMirrored and
  // makes the king speak.
  if (isFacingRight()) return;
  hero()->isMirrored = true;
  showKingDialog(anyLine("STAGE_4_2_KING_REVERTED_%d", 2));
}

void Stage4_2Layer::addKing() {
  addStandardFinalShitKingT(93.1f, 14);
  ShitKing* king = getShitKing();
  giveBody(king, {.type = BodyType::Dynamic, .size = {36, king->height()}});
  // Once the trigger below has set kingEscaped_, touching the king does nothing here. Until then,
  // catching him also calms the slimes.
  king->onPlayerBeginContact = [this](const Contact& contact) {
    if (kingEscaped_) return;
    shitKingWithPlayerBeginContact(contact);
    calmEndSlimes();
  };
  addTrigger(tiles(91, 14, 1, 10), [this, king] {
    kingEscaped_ = true;
    king->setSpeed({0, 16});
    king->setGravityScale(0.7f);
    playEffect("Audio_jump.mp3");
  });
  lastBrick_ = addProp("UnknownBrickOver_72.png", {2232, 264});
  makeBreakable(lastBrick_);
}

void Stage4_2Layer::showKingDialog(std::string_view text) {
  // The box is made once, as a child of the king so that it moves with him, and serves again for
  // later lines.
  if (!talkBoxKing_) {
    talkBoxKing_ = TalkBox::createRight(text, 130);
    getShitKing()->addChild(talkBoxKing_, 4);
  }
  talkBoxKing_->setPosition({-10, 20});
  talkBoxKing_->setContent(text);
  talkBoxKing_->show(0.1f, false, true);
}

// The low road.

void Stage4_2Layer::addHiddenTunnel() {
  hiddenTunnel_ = make<Layer>();
  getMap()->addChild(hiddenTunnel_, 33);
  // The pictures get no bodies, so they hide the tunnel but stop nobody. There are eleven columns
  // of two.
  for (int x = 1896; x <= 2376; x += 48) {
    for (const int y : {48, 96})
      GameObject::create(kBrickPicture, hiddenTunnel_)->setLeftBottomPostion({x, y});
  }
  addTrigger(tiles(79.1f, 2, 1, 2), [this] {
    playEffect("Audio_misc_4.mp3");
    MiscUtil::setAllChildOpacity(hiddenTunnel_, 50);
  });
}

void Stage4_2Layer::addFallingFloor() {
  // The floor is built now, with the stage, and kept in the function; only its fall waits for the
  // trigger.
  addTrigger(tiles(89, 2, 1, 4), [this, floor = makeDynamicGroundT({87, 0, 2, 1}, kBrickPicture)] {
    letAllFall(floor);
    playEffect("Audio_shit_fly.mp3");
  });
}

}  // namespace game
