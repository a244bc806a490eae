/*
 * Holds the state that the story, the purchases, the battle and the king's beast share within one
 * layer. Soldiers come from button presses and timers through generateWarrior, join one of two
 * armies, and report their blows and deaths back through the WarriorDelegate overrides. When the
 * king's castle is nearly lost, intoProcess2 opens the second phase, in which the beast can decide
 * the battle. The bool flags start false and are set once, so each of the events they stand for is
 * handled a single time.
 */
#pragma once

#include <optional>

#include "game/stage/PlatformStageScene.h"
#include "game/stages/chapter3/Army.h"
#include "game/stages/chapter3/Warriors.h"
#include "game/stages/common/Cinema.h"
#include "game/stages/common/TrapStageLayer.h"
#include "game/util/WorkflowManager.h"

namespace game {

/// The castle battle. The hero only watches, and buys soldiers on a pittance. The king cheats when he is
/// losing, and the answer lies under the board that says so.
class Stage3_6Layer : public TrapStageLayer, public WarriorDelegate {
 public:
  static Stage3_6Layer* create() { return make<Stage3_6Layer>(); }
  void initStageWithPhysics() override;

  /// Each is null until its turn in the battle has come.
  MyButton* getMeleeBtn() const { return meleeBtn_; }
  MyButton* getRangedBtn() const { return rangedBtn_; }
  MyButton* getMoneyBoard() const { return moneyBoard_; }
  WarriorCastle* getWrCastleLeft() const { return wrCastleLeft_; }
  WarriorCastle* getWrCastleRight() const { return wrCastleRight_; }
  HelloBoard* getHello1() const { return hello1_; }
  MyButton* getGrowBtn() const { return growBtn_; }
  MyButton* getGirlCnmBtn() const { return girlCnmBtn_; }
  GameObject* getCnm() const { return cnm_; }

 private:
  // Names a castle and the army that comes out of its door.
  enum class Side { Left, Right };
  /// Over all the units.
  static constexpr int kAboveBattleZ = 3000;

  std::string getTileMapFileName() const override { return "TMX_3_6.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {168, 120}; }
  void beforeWin() override { hero()->setPicture("Player_angry.png"); }
  void updateStage(float dt) override;

  // The field and the story.
  /// Its clouds and props, clear of the screen's edge.
  void plantScenery();
  MyLayerColor* addLaneLine(float y);
  void addCastles();
  void putRivalsOnTheWalls();
  // These are the pictures with the doors. Health and death belong to the units wrCastleLeft_ and
  // wrCastleRight_.
  GameObject* castle(Side side) const { return side == Side::Left ? castleLeft_ : castleRight_; }
  void openDoor(Side side);
  void showSkipBtn();
  void initStory();
  TalkBox* addTalkBox(TalkBox* bubble, Vec2 position);
  // `before` runs just ahead of the line, and may be empty.
  void addLine(std::string text, TalkBox* speaker, std::function<void()> before = {});
  void endTalk();
  void blackBarErase();

  // Money.
  void initButtons();
  MyButton* addBuyButton(std::string_view picture, float left, WarriorKind kind);
  void addMoneyInTimer();
  void refreshBtnState();
  void refreshMoneyBoard();
  void btnClicked(const MyButton* button);
  void refusePurchase();
  void explodeMoneyBoard();

  // The battle.
  void beginFight();
  void initWarriorCastle();
  /// `delay` is on the stage clock.
  void generateWarrior(WarriorKind kind, float delay = 0);
  void generateWarriorInner(WarriorKind kind);
  void deploy(Warrior* unit, WarriorKind kind, Vec2 centre);
  // The castle units are enlisted through this as well, so an army holds more than soldiers.
  Army& armyOf(WarriorKind kind) { return isOnHeroSide(kind) ? myArray_ : comArray_; }
  void refreshAllWrsTarget();
  void wrAttackedAnother(Warrior* attacker, Warrior* target) override;
  void wrFireEvent(Warrior* shooter) override;
  void wrHealthyChanged(Warrior* warrior) override;
  void wrDeadEvent(Warrior* warrior) override;
  void bulletWithObjectBeginContactCallback(GameObject* bullet, Sprite* other, const Contact&) override;

  // The king's beast.
  void intoProcess2();
  MyButton* addHiddenButton(std::string_view title, float fontSize, int z);
  void addGrowCnmBtn();
  void addGirlCnmBtn();
  void applyDragHelloLogic();
  // `handle` is what the finger must touch, and `dragged` is what moves. They differ for the
  // board, which is held by its background.
  void makeDraggable(Node* handle, Node* dragged, int z, bool swallows);
  GameObject* addBeast(std::string_view picture, Side home, int z);
  void setBeastWalking(GameObject* beast, float speed);
  void trample(const GameObject* beast, Sprite* other);
  void addCnm();
  void growCnm();
  void addGirlCnm();
  void cnmInteraction();
  void showCnmSmitten();
  void watchCnm();
  void kick(WarriorCastle* target, float direction);

  Ref<MyLayerColor> lineBottom_;
  Ref<MyLayerColor> lineTop_;
  Ref<GameObject> castleLeft_;
  Ref<GameObject> castleRight_;
  Action openLeftDoorAction_;
  Action openRightDoorAction_;

  WorkflowManager script_;
  // Built by initStory, so it stays empty when the stage is restarted and the talk is left out.
  std::optional<CinemaDialog> dialog_;
  Ref<CinemaBars> bars_;
  Ref<MyButton> skipBtn_;
  Ref<TalkBox> playerTalkBox_;
  Ref<TalkBox> kingTalkBox_;

  Ref<MyButton> meleeBtn_;
  Ref<MyButton> rangedBtn_;
  Ref<MyButton> moneyBoard_;
  // Enough for one melee soldier at 50 and one ranger at 30, which leaves nothing.
  int money_ = 80;
  int refusedPurchases_ = 0;
  // Once set, prices are no longer checked and money_ may fall below zero.
  bool boardExploded_ = false;

  // The z bands keep the hero's units in front of the king's, as long as neither army takes a
  // thousand places.
  Army myArray_{{.marchesRight = true, .capacity = 11, .firstZ = 2000}};
  Army comArray_{{.marchesRight = false, .capacity = 6, .firstZ = 1000}};
  Ref<WarriorCastle> wrCastleLeft_;
  Ref<WarriorCastle> wrCastleRight_;
  // Each rival changes his face at the first report from his castle, and not again.
  bool heroCastleHit_ = false;
  bool kingCastleHit_ = false;
  // Set by the first castle to die. It stops new soldiers and keeps the other castle's fall from
  // giving a second result.
  bool battleOver_ = false;

  Ref<HelloBoard> hello1_;
  Ref<MyButton> growBtn_;
  Ref<MyButton> girlCnmBtn_;
  Ref<GameObject> cnm_;
  Ref<GameObject> girlCnm_;
  bool cnmGrown_ = false;
  // The beast has reached the hero's castle, and it is too late to call the girl.
  bool cnmAtGate_ = false;
  bool cnmMetGirl_ = false;
  // The beast has been turned round and has reached the king's castle.
  bool cnmKicked_ = false;
};

class Stage3_6Scene : public StageScene<PlatformStageScene, Stage3_6Layer> {
 public:
  static Stage3_6Scene* create() { return make<Stage3_6Scene>(); }
};

}  // namespace game
