/*
 * Builds a side-scrolling stage out of traps and ends it with a cut scene. `initStageWithPhysics`
 * places the props and arms the triggers, and from then on the play is driven by the callbacks
 * they hold. The traps share `slimeSync_` and `slimeCopiesJumps_`: the flower and the sword both
 * end the slime's jumping, so neither trap stands alone. The wall at column 87 hands over to the
 * cut scene, where `script_` runs the works queued by `writeScript` in order. Spoken lines advance
 * on a tap, while the hero's two attacks advance the script themselves when their moves are done.
 */
#include "game/stages/chapter1/Stage1_1.h"

#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Slimes.h"
#include "game/widgets/MyScale9Sprite.h"

namespace game {
namespace {

// The static member is constructed at program start and registers the scene under its name, so it
// can be made from a string without any other code naming the class.
struct Stage1_1SceneRegister {
  static Scene* newInstance() { return Stage1_1Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage1_1Scene", newInstance};
};

using Face = ShitKing::EmojiType;

constexpr Vec2 kPipeMouth{936, 264};
constexpr Rect kGroundEastOfPipe = tiles(41, 5, 14, 0.1f);
// The sign, its body and the effect of its breaking are centred here. With tiles 24 pixels wide it
// is the middle of the nine columns from 72, where the diving trigger lies: 76.5 * 24 = 1836.
constexpr float kRiverMiddle = 1836;

constexpr float kFlyingHeight = 240;
constexpr float kWaitingX = 2328;
constexpr float kExitX = 2448;

// The turn happens when a sequence reaches it, not when the sequence is built, so it can stand
// between two moves.
Action turn(Node* actor, float facing) {
  return call([actor, facing] { actor->setScaleX(facing); });
}

}  // namespace

// `addCopycatSlime` and `initShitKing` must both have run before play starts: the flower and sword
// callbacks use `slimeSync_` unchecked, and the cut scene relies on the king and `notice_`.
void Stage1_1Layer::initStageWithPhysics() {
  addTrigger(tiles(72, -1, 9, 1), [this] { reportAchievement("Diving"); });
  addSaveSensorT(63, {63, 5});
  addSaveSensorT(41, {41, 5});
  addWelcomeBoard();
  addMushroomBrick();
  addBrickRow();
  addHiddenBrick({696, 360}, Shape::Edges);
  addGrassTrap();
  addCopycatSlime();
  addFlowerTrap();
  addSwordTrap();
  addSignBrick();
  initShitKing();
  addWall(tiles(87, 5, 1, 20))->onTrigger = [this] { beginStory(); };
}

void Stage1_1Layer::addWelcomeBoard() {
  HelloBoard* board = addBoard({8, 4}, {72, 384}, "", "HelloBoard_emoji_smile.png");
  board->getScale9Sprite()->setAnchor({0, 1});
  const auto addLine = [board](int number, float seconds, float fontSize) {
    board->addInfo(localized("STAGE_1_1_HELLO_%d", number), seconds, fontSize, HAlign::Center, VAlign::Top);
  };
  addLine(1, 0.6f, 25);
  addLine(1, 0.6f, 25);
  addLine(2, 4, 18);
  addLine(3, 6, 18);
  addLine(4, 4, 18);
  board->play();
}

// `mushroom_` stays null until this brick is used up. The hero passes through the mushroom instead
// of standing on it, so a touch from any side counts.
void Stage1_1Layer::addMushroomBrick() {
  UnknownBrick* brick = addQuestionBrick({336, 216}, Shape::Box);
  brick->setNeedShowGold(false);
  brick->onUsedUp = [this, brick] {
    mushroom_ = GameObject::create("Shit.png");
    letHeroThrough(mushroom_);
    onHeroTouch(mushroom_, [this] { playerEatMushroon(); });
    riseFromBrick(mushroom_, brick, 0.5f, [this] { sendSliding(mushroom_, 2.5f); });
  };
}

void Stage1_1Layer::playerEatMushroon() {
  gotoFail(Cry::Yes, Boo::No);
  remove(mushroom_);
  playEffect("Audio_hero_dual_death.mp3");
  TalkBox* lastWords = TalkBox::createLeft(localized("STAGE_1_1_MUSHROOM"));
  lastWords->setPosition(hero()->getCenter() + Vec2{40, 0});
  // As a child of the hero the bubble goes wherever he goes, but it also takes on his mirroring.
  hero()->addChild(lastWords, 1);
  TypeWriterTTF* label = lastWords->getContentLabel();
  label->setAutoLoop(true);
  label->setIgnoreEnZh(true);
  lastWords->show(0.1f, false, false);
  // The bubble is mirrored with the hero, but its text must still read.
  if (hero()->scaleX() < 0) label->setScaleX(-1);
}

// Five bricks 48 pixels apart, from 480 to 672, with a sixth 144 above their middle. Using up the
// sixth drops the five, so a hero who hit it from on top of them loses his floor. The sixth is not
// in `row` and stays up.
void Stage1_1Layer::addBrickRow() {
  std::vector<GameObject*> row;
  for (const int x : {480, 576, 672}) row.push_back(addBrick({x, 216}, Shape::Edges));
  row.push_back(addQuestionBrick({528, 216}, Shape::Edges));
  UnknownBrick* slimeBrick = addQuestionBrick({624, 216}, Shape::Edges);
  slimeBrick->onUsedUp = [this, slimeBrick] { releaseBrickSlime(slimeBrick); };
  row.push_back(slimeBrick);

  addQuestionBrick({576, 360}, Shape::Edges)->onUsedUp = [this, row] {
    playEffect("Audio_brick_broken.mp3");
    for (GameObject* block : row) {
      letFall(block);
      block->setSpeed({0, -5});
    }
  };
}

void Stage1_1Layer::releaseBrickSlime(const GameObject* brick) {
  auto* slime = GameObject::create("Slime_idle.png");
  slime->notStandable = true;
  // `mushroom_` is read through `this` at each contact, so a mushroom released after the slime is
  // let through too. A copy of the pointer taken here could still be null.
  letThrough(slime, [this](Sprite* other) { return other == mushroom_ || isHero(other); });
  onHeroTouch(slime, [this, slime] {
    killHero();
    slime->setPicture("Slime_laugh.png");
  });
  riseFromBrick(slime, brick, 0.75f, [this, slime] { sendSliding(slime, -2); });
}

void Stage1_1Layer::addGrassTrap() {
  addProp("Grass_4.png", {728, 119});
  // The strip is only 0.2 of a tile high, so it catches feet on the ground and not a hero who
  // leaps over. With 24-pixel tiles it starts at 30.75 * 24 = 738, exactly where the saws do.
  addTrigger(tiles(30.75f, 5, 6, 0.2f), [this] {
    raiseSaws({738, 120}, 6);
    killHero();
  });
}

// The slime waits until the hero crosses columns 46 and 47, then walks left and jumps whenever he
// does. The flag is asked at each jump, so the other traps can end the copying without touching
// `onJump`.
void Stage1_1Layer::addCopycatSlime() {
  slimeSync_ = addSlime({1332, 120});
  makeDeadly(slimeSync_, [this] { slimeSync_->setPicture("Slime_laugh.png"); });
  addTrigger(tiles(46, 5, 2, 20), [this] {
    slimeCopiesJumps_ = true;
    slimeSync_->setSpeed({-2.5f, 0});
    hero()->onJump = [this] {
      if (slimeCopiesJumps_ && slimeSync_->canJump()) slimeSync_->jump();
    };
  });
}

/// The pipe is harmless on the way out. It bites whoever flees back to it.
void Stage1_1Layer::addFlowerTrap() {
  // The outer trigger is the ground beyond the pipe and the inner one the air beside its mouth.
  // The inner one does not exist until the hero has stood on that ground, so his first leap off
  // the pipe is spared.
  addTrigger(kGroundEastOfPipe, [this] { addTrigger(tiles(41, 11, 1, 10), [this] { raiseFlower(); }); });
}

void Stage1_1Layer::raiseFlower() {
  GameObject* flower = addPropAround("BadFlower_1.png", kPipeMouth, -1);
  // The flower is placed by its middle. One 60 high starts at 264 - 30 - 2 = 232, with its top 2
  // pixels below the mouth, and rises to 292, with its foot still 2 below it.
  const Vec2 inside = kPipeMouth + Vec2{0, -flower->height() / 2 - 2};
  const Vec2 outside = inside + Vec2{0, flower->height()};
  flower->setPosition(inside);
  // The body follows the node, so the moves below carry the deadly part along with the picture. As
  // a sensor it does not push the hero away.
  giveBody(flower, {.type = BodyType::Kinematic, .sensor = true, .nodeDriven = true});
  flower->run(loopAnimation({"BadFlower_1.png", "BadFlower_2.png"}, 0.5f));
  playEffect("Audio_misc_4.mp3");
  flower->run(sequence(moveTo(0.5f, outside), delay(2), moveTo(0.8f, inside),
                       call([this, flower] { remove(flower); })));
  onHeroTouch(flower, [this] {
    killHero(Cry::Yes, Boo::No);
    playEffect("Audio_laugh.mp3");
    // The slime may be on its way to the hero at this moment, so it is halted before it laughs.
    slimeSync_->setSpeedX(0);
    slimeSync_->laugh(hero()->position());
    slimeCopiesJumps_ = false;
  });
}

/// For the hero who waits on the pipe and then jumps down behind the slime.
void Stage1_1Layer::addSwordTrap() {
  // Returning false keeps a trigger waiting and true uses it up. Standing on the pipe arms the
  // second trigger only once the slime is walking left, since before that there is nothing to jump
  // behind.
  addTriggerUntil(tiles(37, 11, 4, 0.2f), [this] {
    if (slimeSync_->getSpeed().x >= 0) return false;
    addTriggerUntil(kGroundEastOfPipe, [this] { return lungeIfBehindHero(); });
    return true;
  });
}

// Tells the trigger whether it is finished. False means ask again: the hero is not yet to the
// right of the slime, or the slime is too high in a jump, or its left edge is not beyond 972. If
// the stage has already ended the answer is true, with no attack.
bool Stage1_1Layer::lungeIfBehindHero() {
  Slime* slime = slimeSync_;
  if (hero()->x() <= slime->x() || slime->y() >= 168 || slime->getMinX() <= 972) return false;
  if (hasEnded()) return true;
  slime->setScaleX(-1);
  giveSword(slime);
  slime->setPicture("Slime_angry.png");
  slimeCopiesJumps_ = false;
  // The picture must stop following the body here, or the body would pull it back during the
  // `moveTo` below.
  slime->nodeFollowsBody = false;
  makeDeadly(slime);
  slime->run(
      sequence(delay(0.35f), sound("Audio_miss.mp3"), moveTo(0.6f, {1356, slime->y()}), call([this, slime] {
                 // The sword hangs on the slime as a child, so this takes it away.
                 slime->removeAllChildren();
                 if (hasEnded()) slime->laugh(hero()->position());
               })));
  return true;
}

void Stage1_1Layer::addSignBrick() {
  addQuestionBrick({1584, 216}, Shape::Edges)->onUsedUp = [this] { conjureRiverSign(); };
}

/// The only way over the river, for half a second.
void Stage1_1Layer::conjureRiverSign() {
  HelloBoard* helloRiver = addBoard({7.5f, 4}, {}, "", "");
  helloRiver->setContent(localized("STAGE_1_1_HELLO_RIVER"), HAlign::Left, VAlign::Top, 16);
  helloRiver->getScale9Sprite()->setAnchor({0, 1});
  const Size frame = helloRiver->getScale9Sprite()->size();
  // The position waits for the content and frame to be known. Its anchor is the top left corner,
  // so a frame 180 wide goes to 1836 - 90 = 1746 to be centred.
  helloRiver->setPosition({kRiverMiddle - frame.width / 2, 384});

  // The board is only a picture. The hero stands on this separate body of the same size, which is
  // one-way, so he can come up through it. Both must go when the sign breaks.
  GameObject* helloRiverPhysics =
      addPropAround("Empty.png", {kRiverMiddle, helloRiver->y() - frame.height / 2});
  makeOneWay(giveBody(helloRiverPhysics, {.size = frame}));
  // The area begins at the board's top edge and reaches upward, so it is landing on the sign, or
  // passing above it, that starts the half second.
  addTrigger({helloRiver->x() + 2, helloRiver->y(), 168, 240}, [this, helloRiver, helloRiverPhysics] {
    delayRun(0.5f, [this, helloRiver, helloRiverPhysics] {
      playBrokenEffect(getMap(), {kRiverMiddle, 288}, kFrontZ);
      helloRiver->setVisible(false);
      remove(helloRiverPhysics);
    });
  });
}

void Stage1_1Layer::initShitKing() {
  ShitKing* king = add(ShitKing::create(), {2232, 119});
  // The script finds the king through `getShitKing`, so he has to be handed over before the wall
  // can start the story.
  setShitKing(king);
  notice_ = addPropAround("Notice_1.png", {king->x(), king->getMaxY() + 40});
  notice_->run(loopAnimation(numbered("Notice_%d.png", 1, 3), 0.3f));
}

// The cut scene.

void Stage1_1Layer::beginStory() {
  playEffect("Audio_talkbox_tick.mp3");
  notice_->setVisible(false);
  setControlsAvailable(false);
  bars_ = CinemaBars::add(this, 90);
  bars_->slideIn(1.6f);
  // The bars take 1.6 seconds to slide in, and the talk opens half a second after they rest.
  delayRun(1.6f + 0.5f, [this] { beginDialog(); });
}

// The order matters. The bubbles come from `dialog_`, and `writeScript` copies their pointers into
// the queued works, so both must exist before it runs. `begin` comes last, when the queue is full.
void Stage1_1Layer::beginDialog() {
  playEffect("Audio_menu_show.mp3");
  dialog_.emplace(this, CinemaDialog::Layout{.subtitleY = 45, .arrowY = 46}, [this] { continueTapped(); });
  heroTalkBox_ = dialog_->addBubble(TalkBox::createLeft(CinemaDialog::kDots));
  monsterTalkBox_ = dialog_->addBubble(TalkBox::createRight(CinemaDialog::kDots));
  // The bubbles belong to the map because `addLine` places them by the actors' positions.
  getMap()->addChild(heroTalkBox_, kFrontZ);
  getMap()->addChild(monsterTalkBox_, kFrontZ);
  writeScript();
  script_.begin();
}

void Stage1_1Layer::writeScript() {
  ShitKing* king = getShitKing();
  addLine(1, monsterTalkBox_, [king] { king->setEmoji(Face::Smile); });
  addLine(2, heroTalkBox_, [this] { hero()->setPicture("Player_angry.png"); });
  addLine(3, monsterTalkBox_, [king] { king->setEmoji(Face::Cute); });
  addLine(4, monsterTalkBox_, [king] {
    king->setEmoji(Face::Smile);
    playEffect("Audio_ostra_laugh.mp3");
  });
  addLine(5, heroTalkBox_, [this] {
    playEffect("Audio_fishmen_ao.mp3");
    hero()->run(loopAnimation(numbered("Player_wave_%d_idle_angry.png", 1, 2), 0.3f));
  });
  script_.addWork([this] { playerAttack(); });
  script_.addWork([this] { playerAttack2(); });
  addLine(6, monsterTalkBox_, [king] { king->setEmoji(Face::Cute); });
  addLine(7, monsterTalkBox_, [this] {
    tapReleasesSlime_ = true;
    slimeDrag();
  });
  addLine(8, heroTalkBox_, [this] { tapReleasesSlime_ = false; });
  script_.addWork([this] { playerRunAfter(); });
}

// Queues a line. The bubbles are placed when the line is spoken, not when it is queued, since the
// actors move between lines.
void Stage1_1Layer::addLine(int number, TalkBox* speaker, std::function<void()> gesture) {
  script_.addWork([this, number, speaker, gesture = std::move(gesture)] {
    gesture();
    heroTalkBox_->setPosition(hero()->position() + Vec2{16, 29});
    monsterTalkBox_->setPosition(getShitKing()->position() + Vec2{-16, 29});
    dialog_->dispatchDialogInfo(
        localized("STAGE_1_1_DIALOG_%d", number), speaker,
        speaker == heroTalkBox_ ? CinemaDialog::Slide::Right : CinemaDialog::Slide::Left);
  });
}

void Stage1_1Layer::continueTapped() {
  if (tapReleasesSlime_) {
    continueTapped_ = true;
    SlimeFlyAway();
  }
  script_.next();
}

// The hero runs 35 pixels past the king, turns back and strikes. The script's next step is passed
// to the king's dodge, so the second attack reads his position only after he has stopped.
// `nodeFollowsBody` stays false for the later moves of the scene as well.
void Stage1_1Layer::playerAttack() {
  dialog_->hide();
  hero()->stopAllActions();
  hero()->setPicture("Player_walk_2.png");
  playEffect("Audio_shit_fly.mp3");
  hero()->isFrozen = true;
  hero()->nodeFollowsBody = false;
  hero()->run(sequence(moveTo(0.6f, {getShitKing()->x() + 35, hero()->y()}), turn(hero(), -1), delay(0.4f),
                       sound("Audio_yell_2.mp3"), showPicture("Player_attack_1.png"), delay(0.4f),
                       sound("Audio_miss.mp3"), showPicture("Player_attack_2.png"),
                       kingDodges(-1, -70, script_.nextAction())));
}

// With the king at 2162, the hero stops at 2107 and the king dodges to 2242. The last steps take
// 0.9 seconds against the 0.3 of the dodge, so the king is at rest when the script goes on.
void Stage1_1Layer::playerAttack2() {
  hero()->run(sequence(
      delay(0.8f), showPicture("Player_idle.png"), delay(0.7f), showPicture("Player_attack_1.png"),
      sound("Audio_shit_fly.mp3"), moveTo(0.3f, {getShitKing()->x() - 55, hero()->y()}), turn(hero(), 1),
      delay(0.3f), showPicture("Player_attack_2.png"), delay(0.4f), sound("Audio_yell.mp3"), delay(0.4f),
      sound("Audio_miss.mp3"), showPicture("Player_attack_2_long.png"), kingDodges(1, 80),
      moveBy(0.1f, {50, 0}), delay(0.8f), showPicture("Player_angry.png"), script_.nextAction()));
}

// The king runs a sequence of his own, so the hero's sequence continues at once instead of waiting
// for the dodge. Whatever must wait for it goes in `then`.
Action Stage1_1Layer::kingDodges(float facing, float distance, Action then) {
  return call([king = getShitKing(), facing, distance, then = std::move(then)] {
    king->setScaleX(facing);
    king->run(sequence(moveBy(0.3f, {distance, 0}), then));
  });
}

void Stage1_1Layer::slimeDrag() {
  dragSlime_ = addPropAround("Slime_fly_up.png", {kExitX, kFlyingHeight}, 32);
  // Kept in a variable so that `reachOut` can stop the flapping alone. Stopping all actions would
  // also end the flight.
  const Action flappingAlone = flapping(dragSlime_, {.carrying = false});
  dragSlime_->run(flappingAlone);

  const Vec2 king = getShitKing()->position();
  const Vec2 aboveKing{king.x, kFlyingHeight};
  const Action reachOut = call([this, flappingAlone] {
    dragSlime_->stop(flappingAlone);
    dragSlime_->setPicture("Slime_fly_up_hand.png");
    monsterTalkBox_->setVisible(false);
  });
  const Action waitForTap = call([this] {
    slimeWaiting_ = true;
    SlimeFlyAway();
  });
  // The speed of the carry to the waiting point, kept for the last leg. From a king at 2232 it is
  // 96 / 1.2 = 80 pixels a second, and the 120 pixels to the exit then take 1.5 seconds.
  dragSpeed_ = (kWaitingX - king.x) / 1.2f;
  dragSlime_->run(sequence(moveTo(1.5f, aboveKing), delay(1), reachOut, moveTo(0.5f, king + Vec2{0, 40}),
                           call([this] { grabKing(); }), moveTo(0.8f, aboveKing), delay(0.2f),
                           moveTo(1.2f, {kWaitingX, kFlyingHeight}), waitForTap));
}

void Stage1_1Layer::grabKing() {
  // As a child of the slime the king is carried by its moves, without any of his own.
  getShitKing()->moveToParentInPlace(dragSlime_, -1);
  dragSlime_->run(flapping(dragSlime_));
}

// Called both by the tap and on arrival, and the second of the two starts the flight. An early tap
// thus lets the slime pass the waiting point without a stop, and a late one finds it hovering
// there.
void Stage1_1Layer::SlimeFlyAway() {
  if (!continueTapped_ || !slimeWaiting_) return;
  dragSlime_->run(moveTo((kExitX - dragSlime_->x()) / dragSpeed_, {kExitX, kFlyingHeight}));
}

void Stage1_1Layer::playerRunAfter() {
  dialog_->hide();
  hero()->run(loopAnimation(numbered("Player_wave_%d_walk_cute.png", 1, 2), 0.2f));
  // Runs beside the walking animation. It holds because the first attack cut the hero's picture
  // loose from his body.
  hero()->run(moveTo(2, {kExitX, hero()->y()}));
  bars_->slideApart(0.6f, 90);
  gotoWin(1);
}

}  // namespace game
