#pragma once

#include <optional>

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/Cinema.h"
#include "game/stages/common/TrapStageLayer.h"
#include "game/util/WorkflowManager.h"

namespace game {

/// The arena, one screen wide. Slimes charge out of the king's castle in rounds; he comes down to watch the
/// third, and the fourth is too long to survive.
class Stage1_6Layer : public TrapStageLayer {
 public:
  static Stage1_6Layer* create() { return make<Stage1_6Layer>(); }
  void initStageWithPhysics() override;

  GameObject* getCastle() const { return castle_; }

 private:
  std::string getTileMapFileName() const override { return "TMX_1_6.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override;
  using TrapStageLayer::calculateViewPoint;
  Vec2 calculateViewPoint(const Node*) override { return calculateViewPoint(arena().middle()); }
  bool needShowWinTalkBox() const override { return false; }
  void beforeWin() override { reportAchievement("Assasin"); }

  /// The middle of the map, as much as the screen shows.
  Rect arena() const;
  /// That fraction of a screen from the arena's left edge.
  float acrossArena(float fraction) const { return arena().left() + fraction * visibleSize().width; }
  void addEdge(float x);

  void beginStory();
  void showSkipBtn();
  void skipStory();
  void walkHeroIn();
  void walkKingIn();
  void beginDialog();
  void dispatchDialogInfo(int line, TalkBox* speaker, const std::function<void()>& gesture);
  void addMonsterTalkBox();
  void moveKing1();
  void freeHero();

  void initKing();
  void addDragSlime();
  void showFirstSlime();
  void beginSlimeAttacks();
  void beginSlimeRound();
  void sendSlimes(int count);
  void sendFlood();
  Slime* addSlimeInDoor(float fadeSeconds);
  /// Null once the attempt has ended.
  Slime* showSingleSlime();
  void adjustAndRunSlime(Slime* slime);
  void slimeWithEdgeLogic(Sprite* other);
  void openDoor();
  void closeDoor();
  void makeKingAvailable();
  void makeKingTheGoal();
  void addLedge();

  Ref<GameObject> castle_;
  Ref<ShitKing> king_;
  Ref<GameObject> dragSlime_;
  Ref<Slime> firstSlime_;
  /// The next to begin.
  int round_ = 1;
  bool kingReached_ = false;

  WorkflowManager script_;
  std::optional<CinemaDialog> dialog_;
  Ref<CinemaBars> bars_;
  Ref<MyButton> skipBtn_;
  Ref<TalkBox> slimeTalkBox_;
  Ref<TalkBox> monsterTalkBox_;
};

class Stage1_6Scene : public StageScene<PlatformStageScene, Stage1_6Layer> {
 public:
  static Stage1_6Scene* create() { return make<Stage1_6Scene>(); }
};

}  // namespace game
