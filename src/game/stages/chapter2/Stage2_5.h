#pragma once

#include <vector>

#include "game/stage/PlatformStageScene.h"
#include "game/stages/common/RotatingStick.h"

namespace game {

/// A stage without a word. The king waits in the middle and cannot be touched; the gun that fells him lies at
/// the far end.
class Stage2_5Layer : public TrapStageLayer {
 public:
  static Stage2_5Layer* create() { return make<Stage2_5Layer>(); }
  void initStageWithPhysics() override;

  /// Null once the bomb has taken it.
  RotatingStick* getStick1() const { return stick1_; }
  /// Null once the stick has killed it, and after a restart beyond it.
  Slime* getBadSlime() const { return badSlime_; }
  bool areMissilesArmed() const { return missilesArmed_; }

 private:
  enum class Heading { Up, Down };

  std::string getTileMapFileName() const override { return "TMX_2_5.tmx"; }
  Vec2 getPlayerInitLeftBottomPostion() const override { return {120, 120}; }
  bool needShowWinTalkBox() const override { return false; }
  void updateStage(float dt) override;
  void shitKingWithPlayerBeginContact(const Contact& contact) override;
  void bulletWithObjectBeginContactCallback(GameObject* bullet, Sprite* other, const Contact&) override;

  void addPipes();
  void pipeInContact(const Contact& contact, int index);
  void lauchMissileWithLeftTopT(float x, float y, Heading heading);
  std::vector<Slime*> addSlimePairs(float firstColumn, std::initializer_list<int> rows);
  void addPipeSlimes();
  void beginGroundFall();
  void collapseFloor(int firstColumn);
  void addGrassTrap();

  std::vector<UnknownBrick*> addBrickRow(Vec2 corner);
  void addStick1();
  void addSwitch();
  void releaseBombSlime(const GameObject* brick);
  bool isLiveBomb(const Sprite* object) const;
  void bombInvoke();
  void addBadSlime();
  void killBadSlime();

  void addStick2();
  void changeStick2();
  void makeClimbing(UnknownBrick* brick);
  void climb(UnknownBrick* brick);

  void addGun();
  void showLastSlimes();
  void lastGroundFall();
  void breakStarBricks();
  void addKing();
  void makeShitKingWaveSword();
  void shootSlime(Slime* slime);
  void shootKing();

  Ref<RotatingStick> stick1_;
  Ref<RotatingStick> stick2_;
  Ref<Slime> syncSlime_;
  Ref<Slime> badSlime_;
  Ref<GameObject> unEmoji_;
  std::vector<Ref<GameObject>> starBricks_;
  int climbCount_ = 0;
  bool missilesArmed_ = false;
  bool bombActive_ = false;
  bool lastFallDone_ = false;
  bool kingShot_ = false;
};

class Stage2_5Scene : public StageScene<PlatformStageScene, Stage2_5Layer> {
 public:
  static Stage2_5Scene* create() { return make<Stage2_5Scene>(); }
};

}  // namespace game
