/*
 * Runs a quiz as a chain of states in which each question arms one brick with the method that asks
 * the next. ask() makes both bricks wrong, accept() then makes one of them right, and knockLogic()
 * marks the result and ends the attempt on a mistake. From the seventh question on, touches must
 * first change the scene before any brick is right. The scene keeps the state reached, so a new
 * layer can skip the sums.
 */
#include "game/stages/chapter2/Stage2_3.h"

#include "game/stage/DynamicObjectFactory.h"
#include "game/stages/common/Drag.h"
#include "game/stages/common/Slimes.h"
#include "game/util/CooUtil.h"

namespace game {
namespace {

struct Stage2_3SceneRegister {
  static Scene* newInstance() { return Stage2_3Scene::create(); }
  static inline const DynamicObjectFactory::Registration reg_{"Stage2_3Scene", newInstance};
};

using Face = ShitKing::EmojiType;

// States 1 to 6 are sums; failing in a later one lets the next attempt start past them.
constexpr int kLastSum = 6;
constexpr int kBrickZ = 11;
constexpr int kMarkerTag = 2;
constexpr Color kRedBox{232, 80, 58};
constexpr Color kBlueBox{59, 130, 214};

TypeWriterTTF* addTypedLabel(Node* frame, std::string_view text, float fontSize, Size box) {
  auto* label = TypeWriterTTF::create(text, "", fontSize, box, HAlign::Center, VAlign::Center);
  label->setColor(kBlack);
  label->setPosition(frame->size().middle());
  frame->addChild(label, 1);
  return label;
}

void retype(TypeWriterTTF* label, std::string_view text) {
  label->setContent(text);
  label->show(0.1f);
}

void mark(UnknownBrick* brick, std::string_view picture) {
  // The marker is made on the first knock and reused after that, so its picture has to be set
  // again each time.
  auto* marker = brick->childByTag<GameObject>(kMarkerTag);
  if (!marker) {
    marker = GameObject::create(picture, brick, 1);
    marker->setTag(kMarkerTag);
    marker->setPosition(brick->getCenter());
  }
  marker->setPicture(picture);
  marker->setVisible(true);
}

}  // namespace

void Stage2_3Layer::initStageWithPhysics() {
  addQuestionBoard();
  addAnswers();
  addQuizmaster();
  if (!resumesAfterTheSums()) return state1();
  // A resumed attempt must repeat what the skipped questions left behind: the open pit of the
  // fifth and the hidden bricks of the sixth.
  groundFall();
  state7();
  makeHiddenUnknown();
}

Stage2_3Scene* Stage2_3Layer::quizScene() const {
  return static_cast<Stage2_3Scene*>(getParentScene());
}

bool Stage2_3Layer::resumesAfterTheSums() const {
  // Failing at 7 or 8 resumes at 7; failing at 6 or earlier starts again from 1.
  return quizScene()->getState() > kLastSum;
}

Vec2 Stage2_3Layer::getPlayerInitLeftBottomPostion() const {
  // The usual start, 384, lies over the ground that groundFall() opens, so a resumed hero starts
  // to the right of it.
  return {resumesAfterTheSums() ? 480 : 384, 120};
}

Vec2 Stage2_3Layer::calculateViewPoint(const Node*) {
  // The view stands still and ignores the hero, which keeps both answers on the screen.
  return calculateViewPoint(Vec2{396, visibleSize().height / 2});
}

void Stage2_3Layer::beforeFail() {
  if (state_ <= kLastSum) reportAchievement("Math");
  // Stored in the scene, because the layer's own state_ is gone when the next attempt builds a new
  // one.
  quizScene()->setState(state_);
}

void Stage2_3Layer::addQuestionBoard() {
  auto* board = MyScale9Sprite::create("HelloBoard3.png", {23, 50, 96, 7});
  board->setSize({432, 72});
  add(board, {216, 336});
  questionLbl_ = addTypedLabel(board, "", 30, {415, 55});
  questionLbl_->shift({8, 0});
}

void Stage2_3Layer::addAnswers() {
  leftBox_ = addAnswerBox({144, 216});
  rightBox_ = addAnswerBox({456, 216});
  // These serve the first question. Later ones retype only the answer that changes: 1 and 2, then
  // 3 and 2, then 3 and 4, then 5 and 4.
  leftLbl_ = addTypedLabel(leftBox_, "1", 35, {174, 80});
  rightLbl_ = addTypedLabel(rightBox_, "2", 35, {174, 80});
  leftUn_ = addQuestionBrick({264, 192}, Shape::Box, kBrickZ);
  rightUn_ = addQuestionBrick({480, 192}, Shape::Box, kBrickZ);
}

MyScale9Sprite* Stage2_3Layer::addAnswerBox(Vec2 corner) {
  auto* box = MyScale9Sprite::create("HelloBoard.png");
  box->setSize({192, 96});
  return add(box, corner);
}

void Stage2_3Layer::addQuizmaster() {
  dragSlime_ = makeCarrierSlime({.dip = 6, .seconds = 0.5f, .ease = easeSineOut});
  dragSlime_->setPosition({172.8f, 408});
  getMap()->addChild(dragSlime_, kBrickZ + 1);
  // He hangs from the slime, so dragging it in state8() brings him along.
  flyShitKing_ = hangKingFrom(dragSlime_, Face::Normal);
  flyShitKing_->setScaleX(-1);
}

// The questions.

void Stage2_3Layer::state1() {
  ask(1, "1 + 1 = ?");
  accept(rightAnswer(), &Stage2_3Layer::state2);
}

void Stage2_3Layer::state2() {
  ask(2, "1 + 2 = ?");
  retype(leftLbl_, "3");
  accept(leftAnswer(), &Stage2_3Layer::state3);
}

void Stage2_3Layer::state3() {
  ask(3, "1 + 3 = ?");
  retype(rightLbl_, "4");
  accept(rightAnswer(), &Stage2_3Layer::state4);
}

/// The very jump at the correct answer takes it away, so that jump must be spent elsewhere.
void Stage2_3Layer::state4() {
  ask(4, "1 + 4 = ?");
  retype(leftLbl_, "5");
  accept(leftAnswer(), &Stage2_3Layer::state5);
  hero()->onJump = [this] {
    const Rect body = hero()->box();
    const bool aimsRight = body.right() >= rightUn_->getMinX() && body.left() <= rightUn_->getMaxX();
    // A jump from beneath the right brick is ruled out first, so it does not use up the one swap.
    if (!aimsRight && !std::exchange(swapped_, true)) swapAnswers();
  };
}

void Stage2_3Layer::state5() {
  ask(5, "1 + 5 = ?");
  retype(leftLbl_, "6");
  accept(leftAnswer(), &Stage2_3Layer::state6);
  // The columns from 14 to 19 lie between the two bricks, so the floor goes when the hero crosses
  // from one to the other.
  addTrigger(tiles(14, 5, 5, 20), [this] { groundFall(); });
}

void Stage2_3Layer::state6() {
  ask(6, "1 + 6 = ?");
  retype(rightLbl_, "7");
  accept(rightAnswer(), &Stage2_3Layer::state7);
  makeHiddenUnknown();
}

/// Each box has the other's colour, and neither is right until a tap has put that straight.
void Stage2_3Layer::state7() {
  // Hidden bricks that the hero has not found are left in place.
  removeRevealedBricks();
  ask(7, localized("STAGE_2_3_Q_COLOR"));
  retype(leftLbl_, localized("STAGE_2_3_A_RED"));
  retype(rightLbl_, localized("STAGE_2_3_A_BLUE"));
  leftLbl_->setColor(kWhite);
  rightLbl_->setColor(kWhite);
  leftBox_->setColor(kBlueBox);
  rightBox_->setColor(kRedBox);
  // Until recolour() has run, ask() has left both bricks wrong, so a knock on either fails.
  leftBox_->listenForTouches({.began = [this](const Touch& touch) { return recolour(touch); }});
}

/// The only answer that the king accepts is himself.
void Stage2_3Layer::state8() {
  removeRevealedBricks();
  ask(8, localized("STAGE_2_3_Q_HANDSOME"));
  for (const Answer& answer : {leftAnswer(), rightAnswer()}) {
    answer.box->setColor(kWhite);
    answer.label->setColor(kBlack);
    answer.label->setFontSize(20);
  }
  retype(leftLbl_, localized("STAGE_2_3_A_HANDSOMW_2"));
  retype(rightLbl_, localized("STAGE_2_3_A_HANDSOMW_1"));
  const auto drop = [this](const Touch& touch) {
    // Let go outside both boxes, he is not dropped and can be dragged again.
    if (const auto answer = answerUnder(touch)) dropKingInto(*answer);
  };
  listenForDrags(leftBox_, {.handle = dragSlime_.get(),
                            .margin = {40, 40},
                            .grabbed = [this] { return !dropped_; },
                            .released = drop});
}

// Marking.

void Stage2_3Layer::ask(int state, std::string_view question) {
  state_ = state;
  retype(questionLbl_, question);
  // This undoes any accept(), so a state must call ask() first and accept() after it.
  rejectBoth();
}

void Stage2_3Layer::accept(const Answer& answer, Question next) {
  rejectBoth();
  // The brick is marked before the next state runs, and that state gives both bricks new handlers.
  answer.brick->onKnock = [this, brick = answer.brick, next] {
    knockLogic(brick, true);
    (this->*next)();
  };
}

void Stage2_3Layer::rejectBoth() {
  for (UnknownBrick* brick : {leftUn_, rightUn_})
    brick->onKnock = [this, brick] { knockLogic(brick, false); };
}

void Stage2_3Layer::knockLogic(UnknownBrick* brick, bool right) {
  mark(brick, right ? "Right.png" : "Wrong.png");
  flyShitKing_->setEmoji(right && !hasEnded() ? Face::Cute : Face::Smile);
  if (!right) {
    playEffect("Audio_error.mp3");
    gotoFail(Cry::No, Boo::Yes);
  } else if (!hasEnded()) {
    // After half a second the king calms down, and after a whole one the brick can be knocked
    // again for a later question. Neither happens once the attempt has ended, so the mark stays.
    delayRun(0.5f, [this] { flyShitKing_->setEmoji(Face::Normal); });
    delayRun(1, [this, brick] { resetUn(brick); });
  }
}

void Stage2_3Layer::resetUn(UnknownBrick* brick) {
  brick->reset();
  // The marker is there, because knockLogic() has marked this brick before asking for the reset.
  brick->childByTag(kMarkerTag)->setVisible(false);
}

// Cheating.

void Stage2_3Layer::swapAnswers() {
  retype(leftLbl_, "4");
  retype(rightLbl_, "5");
  playEffect("Audio_miss.mp3");
  // accept() also makes the left brick wrong, so a jump already on its way there now fails.
  accept(rightAnswer(), &Stage2_3Layer::state5);
}

void Stage2_3Layer::groundFall() {
  playEffect("Audio_shit_fly.mp3");
  openPit(14, 18);
}

void Stage2_3Layer::makeHiddenUnknown() {
  // The first two hang over the pit, where a jump across meets them.
  un1_ = addHiddenBrick({336, 192}, Shape::Edges, kBrickZ);
  un2_ = addHiddenBrick({408, 192}, Shape::Edges, kBrickZ);
  un3_ = addHiddenBrick({432, 312}, Shape::Edges, kBrickZ);
}

void Stage2_3Layer::removeRevealedBricks() {
  for (UnknownBrick* brick : {un1_, un2_, un3_}) {
    // They are null when a resumed attempt enters state7(), which runs before makeHiddenUnknown().
    if (brick && brick->isVisible()) remove(brick);
  }
}

std::optional<Stage2_3Layer::Answer> Stage2_3Layer::answerUnder(const Touch& touch) const {
  for (const Answer& answer : {leftAnswer(), rightAnswer()}) {
    if (CooUtil::isNodeContainsTouch(answer.box, touch)) return answer;
  }
  return std::nullopt;
}

bool Stage2_3Layer::recolour(const Touch& touch) {
  // A tap beside the boxes does not use up the change. Once it is made, the answer is false, and
  // later touches are not claimed here.
  if (!answerUnder(touch) || std::exchange(recoloured_, true)) return false;
  leftBox_->setColor(kRedBox);
  rightBox_->setColor(kBlueBox);
  playEffect("Audio_misc_3.mp3");
  accept(leftAnswer(), &Stage2_3Layer::state8);
  return true;
}

void Stage2_3Layer::dropKingInto(const Answer& answer) {
  // Two fingers may have held the slime.
  if (std::exchange(dropped_, true)) return;
  // He must leave the slime before it is hidden, or he would vanish with it.
  flyShitKing_->moveToParent(answer.box, 1);
  flyShitKing_->setPosition(answer.box->getCenter());
  dragSlime_->setVisible(false);
  answer.label->setVisible(false);
  playEffect("Audio_misc_1.mp3");
  answer.brick->onKnock = [this, brick = answer.brick] {
    // Winning comes before marking, because knockLogic() asks whether the attempt has ended. The
    // brick of the other box still fails.
    gotoWin(1);
    knockLogic(brick, true);
  };
}

}  // namespace game
